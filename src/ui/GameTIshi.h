#pragma once
// Holder of the hint toast table "Data/GameTip": id -> language -> text.
#include <map>
#include <string>

#include "platform/engine/Component.h"

class GameTIshi : public engine::Component {
public:
    static std::map<std::string, std::map<std::string, std::string>> langhuageDire;
    // The latest holder.
    static engine::Ref<GameTIshi> instance;

    void Awake() override;
    void Start() override;
    // Reads the table while the map is still empty.
    void newRead();

    // The text in the current language; "" (and a log line) on a miss.
    static std::string getInfo(int gameID);
};
