/*
 * Drives the save store through whole runs of the engine on a temporary data folder and checks
 * both the tables in memory and the file. Run starts or restarts the engine and initialises the
 * store; setters then change the tables in memory, and a later Frame writes them out. OnDisk opens
 * the file separately, so a test can tell what was saved from what is merely held in memory.
 * SaveHandler's state is static, which is why tests call Run again to reload it, and the write
 * counter is compared before and after a step.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/SQLiteTT.h"
#include "core/SaveHandler.h"
#include "core/SaveObject.h"
#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/store/SavePackage.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;
using engine::Log;
using testing_support::TestEngine;
using IntList = std::vector<int>;
using TextList = std::vector<std::string>;

namespace {

// Records whether the store was ready in Awake and in Start.
struct SaveStartProbe : engine::Component {
    // -1 means the callback has not run; afterwards the value is 0 or 1. A callback that never ran
    // therefore cannot pass for "not ready".
    static inline int awakeReady = -1, startReady = -1;
    void Awake() override { awakeReady = SaveHandler::systemDataDic.has_value(); }
    void Start() override { startReady = SaveHandler::systemDataDic.has_value(); }
};
ENGINE_COMPONENT(SaveStartProbe, "SaveStartProbe");

class SaveHandlerTest : public ::testing::Test {
protected:
    // A run of the app: a fresh engine on the same data folder, store initialised.
    void Run() {
        // The first call creates the engine; later calls restart it on the same folder, so what
        // earlier runs saved is still there to be read.
        if (eng) eng->Restart();
        else eng = std::make_unique<TestEngine>();
        // Called directly, so a test can look at the store before any frame has run and written
        // something.
        SaveHandler::Initialize();
    }
    std::string File() const { return eng->data() + "/" + SaveHandler::SAVE_FILE_NAME; }
    // The counter is static and does not belong to one file, so tests use differences and not
    // absolute values.
    uint64_t Writes() const { return store::SavePackage::WriteCount(); }
    // The system table as the file holds it.
    SaveHandler::Table OnDisk() {
        // The product name is the password; a package opened with another one cannot read the
        // file. A missing "sys" table loads as an empty one.
        store::SavePackage p({File(), engine::App::productName()});
        return p.Load<SaveHandler::Table>("sys", {});
    }
    void Frame() { (*eng)->Frame(1.f / 30); }
    std::unique_ptr<TestEngine> eng;
};

// Three starts: an empty folder gives a new and updated player, the same version gives neither,
// and version 1.1 gives an updated player who is not new.
TEST_F(SaveHandlerTest, StartUpRunsOfOneAndTwoVersions) {
    Run();
    EXPECT_TRUE(SaveHandler::IsNewPlayer);
    EXPECT_TRUE(SaveHandler::IsNewUpdatedPlayer);
    EXPECT_EQ(SaveHandler::playedVersionList, TextList{"1.0.0"});
    // Initialising only marks the history as changed; the file appears with the first frame.
    EXPECT_FALSE(fs::exists(File()));
    const auto before = Writes();
    Frame();
    EXPECT_EQ(Writes(), before + 1);  // the version history, on the first frame
    EXPECT_EQ(OnDisk().count("__pv"), 1u);

    Run();  // same version again: nothing new, nothing written
    EXPECT_FALSE(SaveHandler::IsNewPlayer);
    EXPECT_FALSE(SaveHandler::IsNewUpdatedPlayer);
    const auto second = Writes();
    // Several frames, so that a write delayed past the first one would be counted too.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Writes(), second);

    // Changes the app version for the next run. "1.1" is not yet in the saved list, so it is
    // appended after "1.0.0".
    eng->AddContent("settings.json", R"({"appVersion": "1.1"})");
    Run();
    EXPECT_FALSE(SaveHandler::IsNewPlayer);
    EXPECT_TRUE(SaveHandler::IsNewUpdatedPlayer);
    EXPECT_EQ(SaveHandler::GetSystemData("__pv", TextList{}), (TextList{"1.0.0", "1.1"}));
}

// Here the engine initialises the store itself, with no call to Run. The probe in the first scene
// records the order: Awake runs without a store, Start finds it ready.
TEST_F(SaveHandlerTest, InitialisesAfterFirstSceneAwakeAndBeforeStart) {
    eng = std::make_unique<TestEngine>();
    eng->AddContent("scenes/first.json", R"({"name": "first", "roots": [
        {"name": "probe", "components": [{"type": "SaveStartProbe"}]}]})");
    EXPECT_THROW(SaveHandler::GetSystemData("x", 0), std::runtime_error);
    (*eng)->Start("first");
    Frame();
    EXPECT_EQ(SaveStartProbe::awakeReady, 0);
    EXPECT_EQ(SaveStartProbe::startReady, 1);
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(SaveHandlerTest, OperationsBeforeInitialiseThrow) {
    eng = std::make_unique<TestEngine>();
    // The lambdas capture nothing, so they convert to plain function pointers. The last one shows
    // that constructing a SaveObject already needs the store.
    for (auto* op : std::vector<void (*)()>{
             [] { SaveHandler::GetSystemData("x", 0); }, [] { SaveHandler::SetSystemData("x", 0, true); },
             [] { SaveHandler::ApplyChangesToDatabase(); }, [] { SaveObject<IntList> c("x", {}, true, 0); }}) {
        try {
            op();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            // The exact text is compared, so a different runtime_error from inside the operation
            // does not pass.
            EXPECT_STREQ(e.what(), "未加载系统数据");
        }
    }
}

TEST_F(SaveHandlerTest, ChangesOfAFrameGoOutInOneWriteAndUnchangedOnesNever) {
    Run();
    Frame();
    // The hook makes its changes within the frame, before that frame's write. "a" is set twice,
    // and the file must hold the second list, {1, 2}.
    int hook = (*eng)->AddHook(engine::Hook::PreUpdate, [] {
        SaveHandler::SetSystemData("a", IntList{1}, true);
        SaveHandler::SetSystemData("b", std::string("二"), true);
        SaveHandler::SetSystemData("a", IntList{1, 2}, true);
    });
    auto before = Writes();
    Frame();
    (*eng)->RemoveHook(hook);
    EXPECT_EQ(Writes(), before + 1);
    auto disk = OnDisk();
    EXPECT_EQ(disk["a"], SaveHandler::Encode("a", IntList{1, 2}));
    EXPECT_EQ(disk["b"], SaveHandler::Encode("b", std::string("二")));

    SaveHandler::SetSystemData("a", IntList{1, 2}, true);  // same value: same text
    EXPECT_FALSE(SaveHandler::needImSave);
    before = Writes();
    Frame();
    Frame();
    EXPECT_EQ(Writes(), before);
    // Reading an unknown id returns the default without storing it, so a read alone never causes a
    // write.
    EXPECT_EQ(SaveHandler::GetSystemData("never", IntList{9}), IntList{9});
    EXPECT_EQ(SaveHandler::systemDataDic->count("never"), 0u);
}

TEST_F(SaveHandlerTest, DeferredChangesWaitForApply) {
    Run();
    Frame();
    // With false as the last argument the change waits in changedSystemDataDic. Reads already see
    // it, but frames do not write it until ApplyChangesToDatabase moves it on.
    SaveHandler::SetSystemData("d", 1, false);
    EXPECT_EQ(SaveHandler::GetSystemData("d", 0), 1);
    auto before = Writes();
    Frame();
    EXPECT_EQ(Writes(), before);
    SaveHandler::SetSystemData("d", 2, true);  // cancels the pending 1
    // An immediate set must remove the waiting entry. Otherwise the apply below would put the
    // older 1 back over the 2.
    EXPECT_TRUE(SaveHandler::changedSystemDataDic.empty());
    SaveHandler::SetSystemData("e", 3, false);
    SaveHandler::ApplyChangesToDatabase();
    Log::ClearHistory();
    Frame();
    EXPECT_TRUE(Log::Contains("保存完毕"));
    auto disk = OnDisk();
    EXPECT_EQ(disk["d"], SaveHandler::Encode("d", 2));
    EXPECT_EQ(disk["e"], SaveHandler::Encode("e", 3));
}

TEST_F(SaveHandlerTest, RestartReadsBackEverySavedCell) {
    // The scope ends the cells of the first run before the restart, so the cells below must take
    // their values from the reloaded store.
    Run();
    {
        SQLiter::SQLiteTT::OpInfoMap ops{{"L12_OverGuiZi3", {"L12_OverGuiZi3|1", 1, 2}}};
        SaveObject<SQLiter::SQLiteTT::OpInfoMap> opCell("OPINFO", {}, true, 0);
        SaveObject<SQLiter::SQLiteTT::ItemInfoList> itemCell("infos_inventory", {}, true, 0);
        SaveObject<TextList> textCell("names", {}, true, 0);
        // Value() hands out a reference, and a change through it goes unnoticed by the store until
        // Save is called.
        opCell.Value() = ops;  // changed in place, then saved
        opCell.Save(true);
        itemCell.SetValue({{"g2_s10_FullCan", 2, 1}}, true);
        // Value with an argument changes the cell in memory only, unlike SetValue(..., true), so
        // this text must be gone after the restart.
        textCell.Value(TextList{"not saved"});
        Frame();
    }
    Run();
    SaveObject<SQLiter::SQLiteTT::OpInfoMap> opCell("OPINFO", {}, true, 0);
    SaveObject<SQLiter::SQLiteTT::ItemInfoList> itemCell("infos_inventory", {}, true, 0);
    // A default other than {} and other than the unsaved text shows which of the three the cell
    // returns.
    SaveObject<TextList> textCell("names", {"default"}, true, 0);
    EXPECT_EQ(opCell.Value().at("L12_OverGuiZi3").value, "L12_OverGuiZi3|1");
    EXPECT_EQ(opCell.Value().at("L12_OverGuiZi3").scene, 2);
    ASSERT_EQ(itemCell.Value().size(), 1u);
    EXPECT_EQ(itemCell.Value()[0].name, "g2_s10_FullCan");
    EXPECT_EQ(textCell.Value(), TextList{"default"});
    EXPECT_EQ(SaveHandler::existTempDataSlotSet->Value(), IntList{});
}

TEST_F(SaveHandlerTest, UnreadableFileIsKeptAsideAndTheRunStartsEmpty) {
    Run();
    SaveHandler::SetSystemData("progress", std::string(300, 'x'), true);
    Frame();
    std::ifstream in(File(), std::ios::binary);
    // The intact bytes are read once, before any damage, and the first two cases build their
    // damaged file from this copy.
    const std::string good{std::istreambuf_iterator<char>(in), {}};
    auto put = [&](const std::string& bytes) { std::ofstream(File(), std::ios::binary | std::ios::trunc) << bytes; };
    std::vector<std::pair<const char*, std::function<void()>>> damage = {
        {"truncated", [&] { put(good.substr(0, good.size() / 2)); }},
        {"flipped byte", [&] { auto b = good; b[b.size() / 2] ^= 1; put(b); }},
        {"empty", [&] { put(""); }},
        {"another password",
         [&] {
             store::SavePackage other({File(), "another"});
             other.Save("sys", SaveHandler::Table{{"progress", "x"}});
         }},
        {"a directory", [&] { fs::create_directories(File() + "/inside"); }},
    };
    // Each round starts from a damaged file and must end the same way: the file moved to ".bad",
    // its path logged, an empty store with fresh history, and a new readable file after one frame.
    for (auto& [what, make] : damage) {
        SCOPED_TRACE(what);
        // remove_all copes with both a file and a directory at this path; the last case makes a
        // directory with content.
        fs::remove_all(File());
        fs::remove_all(File() + ".bad");
        fs::create_directory(File() + ".bad");  // an older one is replaced
        make();
        Log::ClearHistory();
        Run();
        EXPECT_TRUE(SaveHandler::systemDataDic->count("__pv"));  // only the fresh history
        EXPECT_EQ(SaveHandler::systemDataDic->size(), 1u);
        EXPECT_TRUE(SaveHandler::IsNewPlayer);
        EXPECT_TRUE(SaveHandler::IsNewUpdatedPlayer);
        EXPECT_TRUE(fs::exists(File() + ".bad"));
        EXPECT_TRUE(Log::Contains(File() + ".bad"));
        Frame();
        // The new file can be read with the usual password and holds just the history, nothing of
        // "progress".
        EXPECT_EQ(OnDisk().size(), 1u);
    }
}

TEST_F(SaveHandlerTest, FailedWriteStaysPendingAndIsRetried) {
    Run();
    Frame();
    // The directory occupies the name of the temporary file that a save writes first, so that file
    // cannot be created.
    fs::create_directory(File() + ".tmp");  // every write fails, also for root
    SaveHandler::SetSystemData("gold", 50, true);
    Log::ClearHistory();
    Frame();
    Frame();
    int errors = 0;
    for (auto& line : Log::History()) errors += line.find("save file write failed") != std::string::npos;
    // Two frames fail but one message is logged, so a lasting fault does not fill the log at every
    // frame.
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(SaveHandler::needImSave);
    EXPECT_EQ(SaveHandler::GetSystemData("gold", 0), 50);
    // A failed write leaves the previous file readable, without "gold", while memory keeps the 50.
    EXPECT_EQ(OnDisk().count("gold"), 0u);
    fs::remove(File() + ".tmp");
    // With the obstacle gone the next frame retries by itself; no new SetSystemData is needed.
    Frame();
    EXPECT_FALSE(SaveHandler::needImSave);
    EXPECT_EQ(OnDisk()["gold"], SaveHandler::Encode("gold", 50));
}

// The bad text is put straight into the loaded table, past the encoder. The cell must fall back to
// its default, and the log must name the id.
TEST_F(SaveHandlerTest, BadStoredValueGivesTheCallersDefault) {
    Run();
    (*SaveHandler::systemDataDic)["OPINFO"] = "bm90IGEgY2lwaGVy";
    Log::ClearHistory();
    SaveObject<SQLiter::SQLiteTT::OpInfoMap> cell("OPINFO", {}, true, 0);
    EXPECT_TRUE(cell.Value().empty());
    EXPECT_TRUE(Log::Contains("\"OPINFO\""));
}

TEST_F(SaveHandlerTest, SlotTables) {
    Run();
    int events = 0;
    SaveHandler::TempDataTableChanged.Add([&] { ++events; });
    EXPECT_EQ(SaveHandler::GetTempData("t", 5, 0), 5);  // no slot: the default, with a warning
    EXPECT_TRUE(Log::Contains("并未加载临时数据"));
    // Without a loaded slot a read only warns, but a delete throws.
    EXPECT_THROW(SaveHandler::DeleteTempDataGroup(0), std::runtime_error);

    // Created before a slot is loaded; the cell has to follow the slots loaded and unloaded below.
    SaveObject<IntList> slotCell("cell", {0}, false, 1);
    SaveHandler::LoadTempData(2);
    SaveHandler::LoadTempData(2);
    // Loading the slot that is already loaded raises no second event.
    EXPECT_EQ(events, 1);
    EXPECT_EQ(SaveHandler::existTempDataSlotSet->Value(), IntList{2});
    slotCell.SetValue({4}, true);
    SaveHandler::SetTempData("t", 6, 0, true);
    Frame();
    SaveHandler::CopyTempDataTable(2, 3);
    EXPECT_EQ(SaveHandler::existTempDataSlotSet->Value(), (IntList{2, 3}));
    // Unloading first means the values below can come only from slot 3, which got its content by
    // the copy.
    SaveHandler::UnloadTempData();
    SaveHandler::LoadTempData(3);
    EXPECT_EQ(slotCell.Value(), IntList{4});  // re-read from the copied table
    EXPECT_EQ(SaveHandler::GetTempData("t", 0, 0), 6);

    auto before = Writes();
    SaveHandler::DeleteTempDataTable(9);  // not listed: nothing happens
    EXPECT_EQ(Writes(), before);
    SaveHandler::CopyTempDataTable(9, 4);
    EXPECT_TRUE(Log::Contains("目标临时数据不存在"));
    // Each slot is a table of its own, "data_" plus the slot number. Deleting must remove these
    // keys from the file as well as empty the list of slots.
    SaveHandler::DeleteAllTempDataTable();
    Frame();
    EXPECT_EQ(SaveHandler::existTempDataSlotSet->Value(), IntList{});
    store::SavePackage p({File(), engine::App::productName()});
    EXPECT_FALSE(p.HasKey("data_2"));
    EXPECT_FALSE(p.HasKey("data_3"));
}

TEST_F(SaveHandlerTest, ResetKeepsHistoryAndCarriedTexts) {
    Run();
    SaveObject<IntList> cell("list", {}, true, 0);
    cell.SetValue({1, 2}, true);
    SaveHandler::SetSystemData("name", std::string("侦探"), true);
    SaveHandler::SetSystemData("blank", std::string("  "), true);
    Frame();
    int resets = 0;
    SaveHandler::TalbeReset.Add([&] { ++resets; });
    // The three ids cover the cases of a carried text: "name" survives, "blank" is dropped because
    // it has only spaces, and "missing" is not created.
    SaveHandler::ResetData({"name", "blank", "missing"});
    EXPECT_EQ(resets, 1);
    // The existing cell object shows its default again after the reset, without being constructed
    // anew.
    EXPECT_EQ(cell.Value(), IntList{});
    EXPECT_EQ(SaveHandler::GetSystemData("name", std::string()), "侦探");
    EXPECT_EQ(SaveHandler::systemDataDic->size(), 2u);  // "__pv" and "name"
    Frame();
    EXPECT_EQ(OnDisk().size(), 2u);
}

TEST_F(SaveHandlerTest, ChangeStreamSkipsValuesAlreadyGiven) {
    Run();
    // Texts compare by value: one given before is skipped, not only a repeat in a row.
    SaveObject<std::string> name("n", "a", true, 0);
    std::vector<std::string> names;
    // Subscribing delivers the current value at once, which is why "a" heads the list before any
    // change. After "b", the repeats of "a" and "b" are skipped and "c" arrives.
    auto nameSub = name.OnValueChange().Subscribe([&](const std::string& v) { names.push_back(v); });
    name.Value("b");
    name.Value("a");
    name.Value("b");
    name.Value("c");
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));

    // Lists compare by identity: each new list is delivered, equal or not.
    SaveObject<IntList> cell("s", {1}, true, 0);
    std::vector<IntList> got;
    auto sub = cell.OnValueChange().Subscribe([&](const IntList& v) { got.push_back(v); });
    cell.Value().push_back(5);  // an in-place change is not a new value
    cell.Value(IntList{2});
    cell.Value(IntList{2});
    // {1} came on subscribing, before the 5 was added. The two equal lists {2} both arrive because
    // they are separate lists.
    EXPECT_EQ(got, (std::vector<IntList>{{1}, {2}, {2}}));
    sub.Dispose();
    cell.Value(IntList{4});
    // After Dispose the {4} is not delivered, so the count stays at three.
    EXPECT_EQ(got.size(), 3u);
}

}  // namespace
