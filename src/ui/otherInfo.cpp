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
    if (!langhuageDire.empty()) return;
    nlohmann::json rows;
    if (!textTable::LoadRows(kPath, rows)) return;
    size_t index = 0;
    for (const auto& row : rows) {
        ++index;
        std::vector<std::string> cells;
        if (!textTable::ReadRow(row, kPath, index, {"国家", "talkID", "info"}, cells)) continue;
        if (cells[0].empty()) break;  // an empty language ends the table
        langhuageDire[cells[1]][cells[0]] = cells[2];  // later rows win
    }
}

std::string otherInfo::getInfo(int gameID) {
    std::string id = std::to_string(gameID);
    auto it = langhuageDire.find(id);
    if (it == langhuageDire.end()) {
        engine::Log::Info("当前EXCEl里没有该游戏提示，请添加GameID--" + id);
        return "";
    }
    std::string lang = textTable::RowLanguage();
    auto found = it->second.find(lang);
    if (found == it->second.end()) {
        engine::Log::Info("当前EXCEl里没有该国家提示，请添加Contury--" + lang);
        return "";
    }
    return found->second;
}
