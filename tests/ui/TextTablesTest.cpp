/*
 * Checks the static text look-ups over the game's tables: which language answers, how rows turn
 * into lines, where reading stops, which duplicate wins and what a miss logs. A test writes JSON
 * tables into the temporary content folder, adds holder components that read them into static
 * maps, sets the system language and then calls the static getters. Files must be in place before
 * their holder is added, and a frame must run before tables read on the first frame can be
 * queried. The maps are static, so isolation between tests rests on the fixture starting a fresh
 * engine.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "ui/GameTIshi.h"
#include "ui/otherInfo.h"
#include "ui/readItemData.h"
#include "ui/readTipData.h"
#include "ui/seleInfos.h"
#include "ui/talkInfos.h"

using engine::SystemLanguage;
using Lines = std::optional<std::vector<std::string>>;

namespace {

// gtest runs the fixture's SetUp before each test, so rows read by one test cannot answer the
// look-ups of the next.
class TextTables : public TableFixture {
protected:
    // One holder of each table, then a frame for the ones that read on their first frame.
    void ReadAll() {
        // The table files must already be written here: a table that is missing or broken at this
        // point stays empty until another holder reads it.
        AddHolder<talkInfos>();
        AddHolder<seleInfos>();
        AddHolder<otherInfo>();
        AddHolder<readItemData>();
        AddHolder<readTipData>();
        AddHolder<GameTIshi>();
        Frame();
    }
    static std::string First(const Lines& l) { return l && !l->empty() ? l->front() : "<none>"; }
};

TEST_F(TextTables, LanguageColumnFollowsTheSystemLanguage) {
    // The rows share one id and differ in country and text, so the suffix of the returned text
    // shows which row was picked.
    WriteTable("talkInfo", R"([
        {"国家": "中国", "talkID": "1", "info": "talk cn", "info1": ""},
        {"国家": "日本", "talkID": "1", "info": "talk jp", "info1": ""},
        {"国家": "USA",  "talkID": "1", "info": "talk en", "info1": ""}])");
    WriteTable("seleInfo", R"([
        {"国家": "中国", "选择ID": "1", "选A": "0|cn", "选B": "", "选C": "", "选D": ""},
        {"国家": "日本", "选择ID": "1", "选A": "0|jp", "选B": "", "选C": "", "选D": ""},
        {"国家": "USA",  "选择ID": "1", "选A": "0|en", "选B": "", "选C": "", "选D": ""}])");
    // Both English names in each table: only the table's own one may be picked.
    WriteTable("OtherInfo", R"([
        {"国家": "中国", "talkID": "26", "info": "ui cn"},
        {"国家": "日本", "talkID": "26", "info": "ui jp"},
        {"国家": "美国", "talkID": "26", "info": "ui wrong"},
        {"国家": "USA",  "talkID": "26", "info": "ui en"}])");
    WriteTable("GameTip", R"([
        {"国家": "中国", "talkID": "8", "info": "toast cn"},
        {"国家": "日本", "talkID": "8", "info": "toast jp"},
        {"国家": "USA",  "talkID": "8", "info": "toast wrong"},
        {"国家": "美国", "talkID": "8", "info": "toast en"}])");
    WriteTable("config", R"([
        {"国家": "中国", "GameID": "4", "Page": "2", "info": "page cn"},
        {"国家": "日本", "GameID": "4", "Page": "2", "info": "page jp"},
        {"国家": "USA",  "GameID": "4", "Page": "2", "info": "page wrong"},
        {"国家": "美国", "GameID": "4", "Page": "2", "info": "page en"}])");
    // Items hold their languages as columns of a single row, not as one row per country, so this
    // table needs no country cell.
    WriteTable("itemPro", R"([{"道具Id": "key", "道具名字_CN": "n cn", "道具名字_EN": "n en", "道具名字_JP": "n jp",
        "道具描述_CN": "d cn", "道具描述_EN": "d en", "道具描述_JP": "d jp"}])");
    ReadAll();

    struct Case {
        SystemLanguage lang;
        const char* suffix;
    };
    // The three Chinese settings share one text, Japanese has its own, and the rest, Unknown
    // included, fall back to English.
    const Case cases[] = {
        {SystemLanguage::Chinese, "cn"},  {SystemLanguage::ChineseSimplified, "cn"},
        {SystemLanguage::ChineseTraditional, "cn"}, {SystemLanguage::Japanese, "jp"},
        {SystemLanguage::English, "en"},  {SystemLanguage::French, "en"},
        {SystemLanguage::German, "en"},   {SystemLanguage::Unknown, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix + std::string(" for language ") + std::to_string(static_cast<int>(c.lang)));
        // The language changes after the tables were read, so the choice has to be made at look-up
        // time. A getter that fixed its language while reading would fail from the first Japanese
        // case on.
        SetLanguage(c.lang);
        std::string s = c.suffix;
        EXPECT_EQ(First(talkInfos::getTalkList(1)), "talk " + s);
        EXPECT_EQ(First(seleInfos::getTalkList(1)), "0|" + s);
        EXPECT_EQ(otherInfo::getInfo(26), "ui " + s);
        EXPECT_EQ(GameTIshi::getInfo(8), "toast " + s);
        EXPECT_EQ(readTipData::getInfo(4, 2), "page " + s);
        EXPECT_EQ(readItemData::getInfo("key"), "n " + s);
        EXPECT_EQ(readItemData::getMiaoshuInfo("key"), "d " + s);
    }
}

TEST_F(TextTables, TalkLinesComeFromTheFirstCellCountMinusTwoInfoCells) {
    // The number of info cells looked at is the row's cell count minus two, for the country and id
    // cells. Talk 1 has five cells, so info, info1 and info2 are tried and the two empty ones
    // dropped. Talk 2 has four, so info and info1 are tried and info2 is not reached.
    WriteTable("talkInfo", R"([
        {"国家": "中国", "talkID": "1", "info": "", "info1": "", "info2": "c"},
        {"国家": "中国", "talkID": "2", "info": "a", "info2": "c"},
        {"国家": "中国", "talkID": "3", "info": "a", "info1": null, "info2": "c"},
        {"国家": "中国", "talkID": "4", "info": "a", "info1": "b", "info3": "d"},
        {"国家": "中国", "talkID": "5", "info": "a", "info1": "b", "note": "x"},
        {"国家": "中国", "talkID": 6, "info": 42, "info1": "b"},
        {"国家": "中国", "talkID": "7", "info": "a", "info1": "b", "info2": "c", "info3": "d"},
        {"国家": "中国", "talkID": 26.0, "info": 2.5, "info1": 7.0}])");
    AddHolder<talkInfos>();
    Frame();
    // The rows above exist for one country, so another language would turn these look-ups into
    // misses.
    SetLanguage(SystemLanguage::Chinese);

    using V = std::vector<std::string>;
    // Talk 4 shows the count and the names working together: five cells allow info, info1 and
    // info2. The absent info2 adds nothing, and info3 lies past the limit, which leaves "a" and
    // "b". In talk 5 the "note" cell raises the limit to three in the same way without adding a
    // line.
    const std::pair<int, V> cases[] = {
        {1, {"c"}},                 // empty cells are not lines
        {2, {"a"}},                 // without "info1" the row has one cell too few for "info2"
        {3, {"a", "c"}},            // null counts as an empty cell
        {4, {"a", "b"}},            // a gap in the numbering loses the cells after it
        {5, {"a", "b"}},            // other columns count but hold no lines
        {6, {"42", "b"}},           // numbers read as their decimal text
        {7, {"a", "b", "c", "d"}},
        {26, {"2.5", "7"}},         // a whole float is the integer's text
    };
    for (const auto& [id, expected] : cases) {
        SCOPED_TRACE("talk " + std::to_string(id));
        auto lines = talkInfos::getTalkList(id);
        // Must be fatal: the next check dereferences the optional, which is undefined when it is
        // empty.
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, expected);
    }
}

// Each table holds a good row, a possible stop row and another good row. Finding the last one
// tells whether reading went on past the middle one.
TEST_F(TextTables, EachTableStopsOnlyWhereItsOwnRuleSays) {
    WriteTable("talkInfo", R"([
        {"国家": "USA", "talkID": "1", "info": "before", "info1": ""},
        {"国家": "", "talkID": "", "info": "", "info1": ""},
        {"国家": "USA", "talkID": "2", "info": "after", "info1": ""}])");
    // An empty id ends this table even though the country cell is filled.
    WriteTable("seleInfo", R"([
        {"国家": "USA", "选择ID": "1", "选A": "before", "选B": "", "选C": "", "选D": ""},
        {"国家": "USA", "选择ID": "", "选A": "", "选B": "", "选C": "", "选D": ""},
        {"国家": "USA", "选择ID": "2", "选A": "after", "选B": "", "选C": "", "选D": ""}])");
    // Here the country decides: the middle row has a valid id, yet its empty country ends the
    // table.
    WriteTable("OtherInfo", R"([
        {"国家": "USA", "talkID": "1", "info": "before"},
        {"国家": "", "talkID": "5", "info": "stop"},
        {"国家": "USA", "talkID": "2", "info": "after"}])");
    // A null country ends the table just as an empty one does.
    WriteTable("GameTip", R"([
        {"国家": "美国", "talkID": "1", "info": "before"},
        {"国家": null, "talkID": "5", "info": "stop"},
        {"国家": "美国", "talkID": "2", "info": "after"}])");
    WriteTable("config", R"([
        {"国家": "美国", "GameID": "1", "Page": "1", "info": "before"},
        {"国家": "", "GameID": "1", "Page": "5", "info": "stop"},
        {"国家": "美国", "GameID": "1", "Page": "2", "info": "after"}])");
    // There is no country cell to test, so an empty item key is what ends the table, even with
    // text in the name columns.
    WriteTable("itemPro", R"([
        {"道具Id": "k1", "道具名字_CN": "", "道具名字_EN": "before", "道具名字_JP": "", "道具描述_CN": "", "道具描述_EN": "", "道具描述_JP": ""},
        {"道具Id": "", "道具名字_CN": "", "道具名字_EN": "stop", "道具名字_JP": "", "道具描述_CN": "", "道具描述_EN": "", "道具描述_JP": ""},
        {"道具Id": "k2", "道具名字_CN": "", "道具名字_EN": "after", "道具名字_JP": "", "道具描述_CN": "", "道具描述_EN": "", "道具描述_JP": ""}])");
    ReadAll();
    SetLanguage(SystemLanguage::English);

    struct Case {
        const char* table;
        // The wrappers give getters with different keys one signature. For the hint page the
        // number is the page of game 1, and for the item it is appended to "k", so 2 asks for
        // "k2".
        std::function<std::string(int)> get;  // 1: the row before the stop row, 2: the row after it
        const char* afterStop;
    };
    const Case cases[] = {
        {"talk", [](int id) { return First(talkInfos::getTalkList(id)); }, "after"},  // never stops
        {"choice", [](int id) { return First(seleInfos::getTalkList(id)); }, "<none>"},
        {"UI text", [](int id) { return otherInfo::getInfo(id); }, ""},
        {"hint toast", [](int id) { return GameTIshi::getInfo(id); }, ""},
        {"hint page", [](int id) { return readTipData::getInfo(1, id); }, ""},
        {"item", [](int id) { return readItemData::getInfo("k" + std::to_string(id)); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(c.get(1), "before");
        EXPECT_EQ(c.get(2), c.afterStop);
    }
    // The stop row's own text must not be served either, so its id and page are asked for as well.
    EXPECT_EQ(otherInfo::getInfo(5), "");
    EXPECT_EQ(readTipData::getInfo(1, 5), "");
}

// Talk lines, choices and items keep the first of two equal rows. UI texts, hint toasts and hint
// pages let the later row replace the earlier one. Reordering rows in a table can therefore change
// what is shown.
TEST_F(TextTables, DuplicatesResolveFirstOrLaterByTable) {
    WriteTable("talkInfo", R"([
        {"国家": "USA", "talkID": "1", "info": "first", "info1": ""},
        {"国家": "USA", "talkID": "1", "info": "second", "info1": ""}])");
    // The ids differ as text but are equal as numbers, so this pair counts as a duplicate only if
    // ids are compared by value.
    WriteTable("seleInfo", R"([
        {"国家": "USA", "选择ID": "05", "选A": "first", "选B": "", "选C": "", "选D": ""},
        {"国家": "USA", "选择ID": "5", "选A": "second", "选B": "", "选C": "", "选D": ""}])");
    WriteTable("OtherInfo", R"([
        {"国家": "USA", "talkID": "26", "info": "first"},
        {"国家": "USA", "talkID": "26", "info": "second"}])");
    WriteTable("GameTip", R"([
        {"国家": "美国", "talkID": "3", "info": "first"},
        {"国家": "美国", "talkID": "3", "info": "second"}])");
    WriteTable("config", R"([
        {"国家": "美国", "GameID": "2", "Page": "1", "info": "first"},
        {"国家": "美国", "GameID": "2", "Page": "1", "info": "second"}])");
    WriteTable("itemPro", R"([
        {"道具Id": "k", "道具名字_CN": "", "道具名字_EN": "first", "道具名字_JP": "", "道具描述_CN": "", "道具描述_EN": "first", "道具描述_JP": ""},
        {"道具Id": "k", "道具名字_CN": "", "道具名字_EN": "second", "道具名字_JP": "", "道具描述_CN": "", "道具描述_EN": "second", "道具描述_JP": ""}])");
    ReadAll();
    // French falls back to the English rows. It has to be set before the array below, whose
    // look-ups run while the array is being built.
    SetLanguage(SystemLanguage::French);

    const std::pair<std::string, std::string> cases[] = {
        {First(talkInfos::getTalkList(1)), "first"},
        {First(seleInfos::getTalkList(5)), "first"},  // "05" and "5" are one id
        {otherInfo::getInfo(26), "second"},
        {GameTIshi::getInfo(3), "second"},
        {readTipData::getInfo(2, 1), "second"},
        {readItemData::getInfo("k"), "first"},
        {readItemData::getMiaoshuInfo("k"), "first"},
    };
    // The index is printed because the pairs hold plain strings, which do not tell which table a
    // failure came from.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
}

// A miss on the id and a miss on the country log different lines. Talk 77 does not exist, so the
// line names the id. Talk 1 exists but has no row for English, so the line names the country as
// that table spells it.
TEST_F(TextTables, MissesLogTheirLineAndGiveNothing) {
    WriteTable("talkInfo", R"([{"国家": "中国", "talkID": "1", "info": "a", "info1": ""}])");
    WriteTable("seleInfo", R"([{"国家": "中国", "选择ID": "1", "选A": "a", "选B": "", "选C": "", "选D": ""}])");
    WriteTable("OtherInfo", R"([{"国家": "中国", "talkID": "1", "info": "a"}])");
    WriteTable("GameTip", R"([{"国家": "中国", "talkID": "1", "info": "a"}])");
    WriteTable("config", R"([{"国家": "中国", "GameID": "1", "Page": "1", "info": "a"}])");
    WriteTable("itemPro", R"([{"道具Id": "k", "道具名字_CN": "a", "道具名字_EN": "a", "道具名字_JP": "a",
        "道具描述_CN": "a", "道具描述_EN": "a", "道具描述_JP": "a"}])");
    ReadAll();

    struct Case {
        SystemLanguage lang;
        // Stored as a callable so that the look-up runs after the language is set and the log
        // cleared. Evaluated in the array, its log line would be wiped before the comparison.
        std::function<bool()> lookUpIsEmpty;
        const char* line;  // "" : nothing logged
    };
    // For hint pages the order of the checks shows in the line: game 9 is reported as a missing
    // game, page 7 of the existing game 1 as a missing page, and a page without a Japanese row as
    // a missing country. The three dashes before the 3 are the two of the message plus the minus
    // sign of id -3.
    const Case cases[] = {
        {SystemLanguage::Chinese, [] { return !talkInfos::getTalkList(77); }, "当前EXCEl里没有该对话id，请添加time--77"},
        {SystemLanguage::English, [] { return !talkInfos::getTalkList(1); }, "当前EXCEl里没有该国家提示，请添加Contury--USA"},
        {SystemLanguage::Chinese, [] { return !seleInfos::getTalkList(2); }, "当前EXCEl里没有该对话id，请添加time--2"},
        {SystemLanguage::Japanese, [] { return !seleInfos::getTalkList(1); }, "当前EXCEl里没有该国家提示，请添加Contury--日本"},
        {SystemLanguage::Chinese, [] { return otherInfo::getInfo(999).empty(); }, "当前EXCEl里没有该游戏提示，请添加GameID--999"},
        {SystemLanguage::German, [] { return otherInfo::getInfo(1).empty(); }, "当前EXCEl里没有该国家提示，请添加Contury--USA"},
        {SystemLanguage::Chinese, [] { return GameTIshi::getInfo(-3).empty(); }, "当前EXCEl里没有该游戏提示，请添加GameID---3"},
        {SystemLanguage::German, [] { return GameTIshi::getInfo(1).empty(); }, "当前EXCEl里没有该国家提示，请添加Contury--美国"},
        {SystemLanguage::Chinese, [] { return readTipData::getInfo(9, 1).empty(); }, "当前EXCEl里没有该游戏提示，请添加GameID--9"},
        {SystemLanguage::Chinese, [] { return readTipData::getInfo(1, 7).empty(); }, "当前EXCEl里没有该页提示，请添加Page--7"},
        {SystemLanguage::Japanese, [] { return readTipData::getInfo(1, 1).empty(); }, "当前EXCEl里没有该国家提示，请添加Contury--日本"},
        {SystemLanguage::Chinese, [] { return readItemData::getInfo("K").empty(); }, ""},  // case-sensitive
        {SystemLanguage::Chinese, [] { return readItemData::getMiaoshuInfo("none").empty(); }, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        SetLanguage(cases[i].lang);
        // Drops the lines of earlier cases, because the whole history is compared below.
        engine::Log::ClearHistory();
        EXPECT_TRUE(cases[i].lookUpIsEmpty());
        std::vector<std::string> expected;
        if (*cases[i].line) expected.push_back(cases[i].line);
        // Comparing the full history also catches a second or unrelated line, and for the item
        // cases it demands silence.
        EXPECT_EQ(engine::Log::History(), expected);
    }
}

TEST_F(TextTables, BrokenTablesAreLoggedAndBadRowsSkippedWhole) {
    WriteTable("OtherInfo", R"([{"国家": "USA", "talkID": "1", "info": "a"},)");  // cut short
    WriteTable("GameTip", R"({"国家": "美国", "talkID": "1", "info": "a"})");     // not an array
    // config is missing altogether
    WriteTable("talkInfo", R"([
        {"国家": "USA", "talkID": "1", "info": "a", "info1": true},
        {"国家": "USA", "talkID": "1", "info": "kept", "info1": ""},
        "not a row"])");
    // Two ways to be bad: an id that is not a number, and an array where text belongs. The second
    // bad row shares id 2 with the good one, so storing any part of it would make it the first
    // duplicate and hide "kept".
    WriteTable("seleInfo", R"([
        {"国家": "USA", "选择ID": "x1", "选A": "bad id", "选B": "", "选C": "", "选D": ""},
        {"国家": "USA", "选择ID": "2", "选A": ["bad cell"], "选B": "", "选C": "", "选D": ""},
        {"国家": "USA", "选择ID": "2", "选A": "kept", "选B": "", "选C": "", "选D": ""}])");
    // The bad cell is in the Japanese column while the test asks for English. If columns were
    // stored as they were read, "half" would already be in place and win as the first row.
    WriteTable("itemPro", R"([
        {"道具Id": "k", "道具名字_CN": "", "道具名字_EN": "half", "道具名字_JP": {}, "道具描述_CN": "", "道具描述_EN": "", "道具描述_JP": ""},
        {"道具Id": "k", "道具名字_CN": "", "道具名字_EN": "kept", "道具名字_JP": "", "道具描述_CN": "", "道具描述_EN": "", "道具描述_JP": ""}])");
    ReadAll();
    SetLanguage(SystemLanguage::English);

    for (const char* path : {"Data/OtherInfo", "Data/GameTip", "Data/config"}) {
        bool named = false;
        // Searches for the path alone, so the wording of the message may change as long as it
        // names the table.
        for (const auto& line : engine::Log::History()) named = named || line.find(path) != std::string::npos;
        EXPECT_TRUE(named) << path;
    }
    EXPECT_TRUE(otherInfo::langhuageDire.empty());
    EXPECT_TRUE(GameTIshi::langhuageDire.empty());
    EXPECT_TRUE(readTipData::langhuageDire.empty());

    // A row with a bad cell leaves no trace, so the good row of the same id counts as the first.
    EXPECT_EQ(First(talkInfos::getTalkList(1)), "kept");
    // One entry under the id proves that the row with the boolean was not stored behind the good
    // one, which First could not show.
    EXPECT_EQ(talkInfos::langhuageDire.at("1").size(), 1u);
    EXPECT_EQ(First(seleInfos::getTalkList(2)), "kept");
    // A single id remains: the row with id "x1" created no entry.
    EXPECT_EQ(seleInfos::langhuageDire.size(), 1u);
    EXPECT_EQ(readItemData::getInfo("k"), "kept");
    EXPECT_TRUE(engine::Log::Contains("Data/seleInfo"));
    EXPECT_TRUE(engine::Log::Contains("Data/itemPro"));

    // The broken tables are still empty, so the next holder reads the mended files.
    WriteTable("OtherInfo", R"([{"国家": "USA", "talkID": "1", "info": "mended"}])");
    // No frame follows, because this holder reads at the moment it is created.
    AddHolder<otherInfo>();
    EXPECT_EQ(otherInfo::getInfo(1), "mended");
}

TEST_F(TextTables, TablesAreReadOncePerRunWhileEmpty) {
    // The empty country in the first row stops reading at once, so the map stays empty although
    // the file is valid and has a good second row.
    WriteTable("OtherInfo", R"([{"国家": "", "talkID": "1", "info": "a"}, {"国家": "USA", "talkID": "1", "info": "a"}])");
    WriteTable("talkInfo", R"([{"国家": "USA", "talkID": "1", "info": "old", "info1": ""}])");
    SetLanguage(SystemLanguage::English);

    // The UI text holder reads when it is created; the others on their first frame.
    auto* firstUi = AddHolder<otherInfo>();
    auto* talk = AddHolder<talkInfos>();
    // Checked before the frame on purpose: the talk map is empty because its holder has not read
    // yet, the UI map because its read found nothing to keep.
    EXPECT_TRUE(otherInfo::langhuageDire.empty());  // its first row ended the table
    EXPECT_TRUE(talkInfos::langhuageDire.empty());
    Frame();
    EXPECT_EQ(First(talkInfos::getTalkList(1)), "old");
    // The static instance is a handle that has to be locked to get the holder. A later holder
    // takes its place, as the check after the next one shows.
    EXPECT_EQ(otherInfo::instance.lock(), firstUi);

    // An empty table is read again by the next holder; a filled one never is.
    WriteTable("OtherInfo", R"([{"国家": "USA", "talkID": "1", "info": "second"}])");
    WriteTable("talkInfo", R"([{"国家": "USA", "talkID": "1", "info": "new", "info1": ""}])");
    auto* ui = AddHolder<otherInfo>();
    EXPECT_EQ(otherInfo::instance.lock(), ui);
    EXPECT_EQ(otherInfo::getInfo(1), "second");
    AddHolder<talkInfos>();
    Frame();
    // An explicit read on the older holder must also leave the filled map alone, just as adding a
    // new holder did.
    talk->newRead();
    EXPECT_EQ(First(talkInfos::getTalkList(1)), "old");
    // The size shows that the new row was not appended to the old one, which the check of the
    // first line alone would miss.
    EXPECT_EQ(talkInfos::langhuageDire.at("1").size(), 1u);

    // A new run starts from empty tables.
    StartEngine();
    // The files are still on disk, since StartEngine leaves the folder as it is. The maps are
    // empty because they were cleared and no holder has been added in the new run.
    EXPECT_TRUE(talkInfos::langhuageDire.empty());
    EXPECT_TRUE(otherInfo::langhuageDire.empty());
    EXPECT_FALSE(otherInfo::instance);
}

TEST_F(TextTables, BundledTablesHoldEveryFixedUiTextInAllLanguages) {
    for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(GAME_SOURCE_DIR) / "content" / "Data"))
        std::filesystem::copy_file(f.path(), root_ / "content" / "Data" / f.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    // The files were copied directly and not through WriteFile, so the resource cache has to be
    // dropped by hand.
    engine::Resources::Clear();
    ReadAll();

    std::vector<int> ids;
    // Ids 1 to 17 are added as a block; the loops below add 28 to 34, 600 to 606 and 101 to 114.
    // An id the game starts to use has to be added here to be covered.
    for (int i = 1; i <= 17; ++i) ids.push_back(i);
    for (int i : {24, 26, 35, 36, 37, 42, 119, 120, 121, 122, 333, 334, 335, 337, 338, 511, 599}) ids.push_back(i);
    for (int i = 0; i < 7; ++i) ids.push_back(28 + i);     // achievement list slots
    for (int i = 0; i < 7; ++i) ids.push_back(600 + i);    // achievement banners
    for (int i = 1; i <= 14; ++i) ids.push_back(100 + i);  // speaker names
    for (auto lang : {SystemLanguage::Chinese, SystemLanguage::Japanese, SystemLanguage::English}) {
        SCOPED_TRACE(static_cast<int>(lang));
        SetLanguage(lang);
        // The result is dropped on purpose: a missing id or country logs a line, and the check for
        // an empty history at the end turns that into a failure.
        for (int id : ids) otherInfo::getInfo(id);
        for (int talk : {4001, 4002, 4003, 4004}) EXPECT_TRUE(talkInfos::getTalkList(talk).has_value());
        auto options = seleInfos::getTalkList(4001);
        ASSERT_TRUE(options.has_value());
        // Empty option cells could shorten the list, so the size is checked as well as the
        // presence of the row.
        EXPECT_EQ(options->size(), 4u);
        for (const char* item : {"g4_s1_Key", "g4_s1_Note", "g4_s2_Battery", "g4_s2_Flashlight"}) {
            EXPECT_FALSE(readItemData::getInfo(item).empty()) << item;
            EXPECT_FALSE(readItemData::getMiaoshuInfo(item).empty()) << item;
        }
        for (int page = 1; page <= 3; ++page) EXPECT_FALSE(readTipData::getInfo(4, page).empty());
        EXPECT_FALSE(GameTIshi::getInfo(8).empty());
    }
    // Every look-up above found its row: no miss line, no bad row.
    EXPECT_EQ(engine::Log::History(), std::vector<std::string>{});
}

}  // namespace
