/*
 * Loads a text table into a static map and answers lookups by numeric id. Awake records the holder
 * and triggers the read; getInfo is static and uses the shared map, without touching the instance.
 */
#include "ui/otherInfo.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "ui/TextTable.h"

ENGINE_COMPONENT(otherInfo, "otherInfo");

std::map<std::string, std::map<std::string, std::string>> otherInfo::langhuageDire;
engine::Ref<otherInfo> otherInfo::instance;

namespace {
const char* kPath = "Data/OtherInfo";
bool resetRegistered = false;
}  // namespace

void otherInfo::Awake() {
    instance = engine::Ref<otherInfo>(this);
    newRead();
}

void otherInfo::newRead() {
    textTable::ResetOnce(resetRegistered, [] {
        langhuageDire.clear();
        instance.reset();
    });
    // A later holder reuses the rows already read.
    if (!langhuageDire.empty()) return;
    textTable::ReadTexts(kPath, langhuageDire);
}

std::string otherInfo::getInfo(int gameID) {
    return textTable::LookUp(langhuageDire, std::to_string(gameID), textTable::RowLanguage());
}
