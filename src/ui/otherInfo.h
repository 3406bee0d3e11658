#pragma once
// Holder of the UI text table "Data/OtherInfo": id -> language -> text.
#include <map>
#include <string>

#include "platform/engine/Component.h"

class otherInfo : public engine::Component {
public:
    static std::map<std::string, std::map<std::string, std::string>> langhuageDire;
    // The latest holder.
    static engine::Ref<otherInfo> instance;

    // Read at creation, before any Start, so panels built in the same scene find their texts.
    void Awake() override;
    // Reads the table while the map is still empty.
    void newRead();

    // The text in the current language; "" (and a log line) on a miss.
    static std::string getInfo(int gameID);
};
