#pragma once
// Format checks of a mainland resident ID number: length, province code, birth
// date and (18 characters) the ISO 7064 MOD 11-2 check character.
#include <string>

class CertificationCheckIDCard {
public:
    static bool IsIDCard(const std::string& id);
    static bool IsIDCard18(const std::string& id);
    static bool IsIDCard15(const std::string& id);

    // Birth date of a number of either length (15 characters: 19yy, MM and dd
    // from characters 7 to 12); false when the text has neither layout.
    static bool BirthDate(const std::string& id, int& year, int& month, int& day);
    static bool ValidDate(int year, int month, int day);

    static inline const char* kProvinces =
        "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";
};
