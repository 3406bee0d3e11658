#include "ui/GameTIshi.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "ui/TextTable.h"

ENGINE_COMPONENT(GameTIshi, "GameTIshi");

std::map<std::string, std::map<std::string, std::string>> GameTIshi::langhuageDire;
engine::Ref<GameTIshi> GameTIshi::instance;

namespace {
const char* kPath = "Data/GameTip";
bool resetRegistered = false;
}  // namespace

void GameTIshi::Awake() { instance = engine::Ref<GameTIshi>(this); }

void GameTIshi::Start() { newRead(); }

void GameTIshi::newRead() {
    textTable::ResetOnce(resetRegistered, [] {
        langhuageDire.clear();
        instance.reset();
    });
    if (!langhuageDire.empty()) return;
    textTable::ForEachRow(kPath, {"国家", "talkID", "info"}, [](std::vector<std::string>& cells) {
        if (cells[0].empty()) return false;         // an empty language ends the table
        langhuageDire[cells[1]][cells[0]] = cells[2];  // later rows win
        return true;
    });
}

std::string GameTIshi::getInfo(int gameID) {
    return textTable::LookUp(langhuageDire, std::to_string(gameID), textTable::TipLanguage());
}
