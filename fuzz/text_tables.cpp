// A text table from outside, as every one of the game's six tables at once:
// read by the game's table components, then looked up in all three languages
// by the ids found in the table itself.
#include <charconv>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/engine/Resources.h"
#include "ui/GameTIshi.h"
#include "ui/otherInfo.h"
#include "ui/readItemData.h"
#include "ui/readTipData.h"
#include "ui/seleInfos.h"
#include "ui/talkInfos.h"

namespace {
// Cell values of the rows (text and numbers), a few of them.
std::set<std::string> Ids(const std::string& text) {
    std::set<std::string> out{"0", "1", "4"};
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_array()) return out;
    for (const auto& row : j) {
        if (!row.is_object()) continue;
        for (const auto& [key, cell] : row.items()) {
            if (out.size() >= 24) return out;
            if (cell.is_string()) out.insert(cell.get<std::string>());
            else if (cell.is_number_integer()) out.insert(cell.dump());
        }
    }
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string content = [] {
        const std::string dir = fuzzing::FreshDir("content");
        testing_support::WriteFile(dir + "/fuzz/readers.json", R"({"name": "readers", "components": [
            {"type": "talkInfos"}, {"type": "readTipData"}, {"type": "readItemData"},
            {"type": "seleInfos"}, {"type": "otherInfo"}, {"type": "GameTIshi"}]})");
        return dir;
    }();
    const std::string text = fuzzing::Text(data, size);
    for (const char* table : {"talkInfo", "config", "itemPro", "seleInfo", "OtherInfo", "GameTip"})
        testing_support::WriteFile(content + "/Data/" + table + ".json", text);
    testing_support::TestEngine eng(content, fuzzing::FreshDir("data"));
    engine::Resources::Instantiate("fuzz/readers");
    eng->Frame(1.f / 30);
    const auto ids = Ids(text);
    for (auto lang : {engine::SystemLanguage::ChineseSimplified, engine::SystemLanguage::Japanese,
                      engine::SystemLanguage::English}) {
        engine::App::SetSystemLanguage(lang);
        for (const std::string& id : ids) {
            readItemData::getInfo(id);
            readItemData::getMiaoshuInfo(id);
            int n = 0;
            if (std::from_chars(id.data(), id.data() + id.size(), n).ec != std::errc()) continue;
            talkInfos::getTalkList(n);
            seleInfos::getTalkList(n);
            otherInfo::getInfo(n);
            GameTIshi::getInfo(n);
            for (int page = 0; page < 3; ++page) readTipData::getInfo(n, page);
        }
    }
    return 0;
}
