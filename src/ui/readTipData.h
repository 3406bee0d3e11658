#pragma once
// Holder of the hint page table "Data/config": chapter -> page -> language -> text.
#include <map>
#include <string>

#include "platform/engine/Component.h"

class readTipData : public engine::Component {
public:
    static std::map<std::string, std::map<std::string, std::map<std::string, std::string>>> langhuageDire;
    // The latest holder.
    static engine::Ref<readTipData> instance;

    void Awake() override;
    void Start() override;
    // Reads the table while the map is still empty.
    void newRead();

    // The page's text in the current language; "" (and a log line) on a miss.
    static std::string getInfo(int gameID, int Page);
};
