/*
 * Fills one static table from whichever holder finds it empty, and answers lookups by id without
 * needing a holder.
 */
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
    // Handed over before the early return, so this step is reached even when the map is already
    // filled.
    textTable::ResetOnce(resetRegistered, [] {
        langhuageDire.clear();
        instance.reset();
    });
    if (!langhuageDire.empty()) return;
    textTable::ReadTexts(kPath, langhuageDire);
}

// Keys are decimal strings: id 7 is looked up as "7".
std::string GameTIshi::getInfo(int gameID) {
    return textTable::LookUp(langhuageDire, std::to_string(gameID), textTable::TipLanguage());
}
