#pragma once
// Fixed texts of the rating and hint-page offers, in the system language.
#include <string>

class langChange {
public:
    static std::string text1();
    static std::string GetEachTipsText();
    static std::string PJToGetCoins();
    static std::string GetFreeGoldPJText();
};
