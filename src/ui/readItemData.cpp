/*
 * Loads item names and descriptions into a static map and returns them in the current language.
 * Awake records the holder and Start reads the table, so a lookup made before the first Start
 * finds an empty map and yields "". Both public getters go through Text, which picks the column
 * from a group start and a language offset.
 */
#include "ui/readItemData.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "ui/TextTable.h"

ENGINE_COMPONENT(readItemData, "readItemData");

std::map<std::string, std::array<std::string, 6>> readItemData::langhuageDire;
engine::Ref<readItemData> readItemData::instance;

namespace {
const char* kPath = "Data/itemPro";
bool resetRegistered = false;

// Offset of the current language inside a group of three columns (CN, EN, JP).
size_t LangOffset() {
    switch (textTable::CurrentLang()) {
        case textTable::Lang::Chinese: return 0;
        case textTable::Lang::Japanese: return 2;
        default: return 1;
    }
}

std::string Text(const std::string& itemID, size_t group) {
    auto it = readItemData::langhuageDire.find(itemID);
    if (it == readItemData::langhuageDire.end()) return "";
    // Group 0 is the names and 3 the descriptions: a Japanese description is 3 + 2 = 5, the last
    // of the six.
    return it->second[group + LangOffset()];
}
}  // namespace

void readItemData::Awake() { instance = engine::Ref<readItemData>(this); }

void readItemData::Start() { newRead(); }

void readItemData::newRead() {
    textTable::ResetOnce(resetRegistered, [] {
        langhuageDire.clear();
        instance.reset();
    });
    if (!langhuageDire.empty()) return;
    textTable::ForEachRow(kPath,
                          {"道具Id", "道具名字_CN", "道具名字_EN", "道具名字_JP", "道具描述_CN", "道具描述_EN",
                           "道具描述_JP"},
                          [](std::vector<std::string>& cells) {
                              if (cells[0].empty()) return false;           // an empty id ends the table
                              if (langhuageDire.count(cells[0])) return true;  // the first row of an id wins
                              auto& texts = langhuageDire[cells[0]];
                              // Cell 0 is the id, so text i comes from cell i + 1, in the order of
                              // the column list above.
                              for (size_t i = 0; i < 6; ++i) texts[i] = cells[i + 1];
                              return true;
                          });
}

std::string readItemData::getInfo(const std::string& itemID) { return Text(itemID, 0); }

std::string readItemData::getMiaoshuInfo(const std::string& itemID) { return Text(itemID, 3); }
