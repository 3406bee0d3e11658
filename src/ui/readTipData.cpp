/*
 * Loads the hint page table into one static map and looks texts up in it. Start fills the map
 * through newRead; getInfo then goes down by chapter, page and language, and stops with a log line
 * at the first key that is missing. getInfo loads nothing itself, so the table must have been read
 * before.
 */
#include "ui/readTipData.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "ui/TextTable.h"

ENGINE_COMPONENT(readTipData, "readTipData");

std::map<std::string, std::map<std::string, std::map<std::string, std::string>>> readTipData::langhuageDire;
engine::Ref<readTipData> readTipData::instance;

namespace {
const char* kPath = "Data/config";
bool resetRegistered = false;
}  // namespace

void readTipData::Awake() { instance = engine::Ref<readTipData>(this); }

void readTipData::Start() { newRead(); }

void readTipData::newRead() {
    textTable::ResetOnce(resetRegistered, [] {
        langhuageDire.clear();
        instance.reset();
    });
    // The map is static, so a later holder finds it filled and skips the read until the reset
    // function above has cleared it.
    if (!langhuageDire.empty()) return;
    textTable::ForEachRow(kPath, {"国家", "GameID", "Page", "info"}, [](std::vector<std::string>& cells) {
        if (cells[0].empty()) return false;                     // an empty language ends the table
        langhuageDire[cells[1]][cells[2]][cells[0]] = cells[3];  // later rows win
        return true;
    });
}

std::string readTipData::getInfo(int gameID, int Page) {
    // Keys are compared as text: chapter 3 finds the cell "3" but not "03".
    std::string chapter = std::to_string(gameID);
    auto c = langhuageDire.find(chapter);
    if (c == langhuageDire.end()) {
        engine::Log::Info("当前EXCEl里没有该游戏提示，请添加GameID--" + chapter);
        return "";
    }
    std::string page = std::to_string(Page);
    auto p = c->second.find(page);
    if (p == c->second.end()) {
        engine::Log::Info("当前EXCEl里没有该页提示，请添加Page--" + page);
        return "";
    }
    std::string lang = textTable::TipLanguage();
    auto found = p->second.find(lang);
    if (found == p->second.end()) {
        engine::Log::Info("当前EXCEl里没有该国家提示，请添加Contury--" + lang);
        return "";
    }
    return found->second;
}
