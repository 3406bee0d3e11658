/*
 * Holds saved values as encrypted text in memory tables and writes them to one file through a
 * SavePackage. System values and the values of the loaded slot each have a main and a pending
 * table: an immediate set changes the main table and raises needImSave, while a deferred one waits
 * in the pending table until ApplyChangesToDatabase. RunFrameChecks, hooked to the end of the
 * frame and to quitting, merges and writes. Initialize has to run first, since access to system
 * values throws until their table is loaded.
 */
#include "core/SaveHandler.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "core/SaveObject.h"
#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/store/SavePackage.h"
#include "platform/store/ValueCipher.h"

using engine::Log;

// Events first: they must outlive the cells that remove themselves from them.
SaveEvent SaveHandler::TempDataTableChanged;
SaveEvent SaveHandler::TalbeReset;
std::optional<SaveHandler::Table> SaveHandler::systemDataDic;
SaveHandler::Table SaveHandler::changedSystemDataDic;
SaveHandler::GroupTable SaveHandler::tempDataDic;
SaveHandler::GroupTable SaveHandler::changedTempDataDic;
std::optional<int> SaveHandler::CurrentTempSlotId;
// Defined after the events so that it is destroyed before them: statics of one file go in reverse
// order, and this cell's destructor calls TalbeReset.Remove.
std::unique_ptr<SaveObject<std::vector<int>>> SaveHandler::existTempDataSlotSet;
std::vector<std::string> SaveHandler::playedVersionList;
std::string SaveHandler::initVector;
bool SaveHandler::needSave = false;
bool SaveHandler::needImSave = false;
bool SaveHandler::IsNewPlayer = false;
bool SaveHandler::IsNewUpdatedPlayer = false;
std::unique_ptr<store::SavePackage> SaveHandler::package_;
bool SaveHandler::writeFailing_ = false;
bool SaveHandler::slotOwesFile_ = false;
bool SaveHandler::foreignValues_ = false;
bool SaveHandler::writesHeld_ = false;

namespace {

// Deriving a key costs 101 hashes; ids are few, so each is derived once.
const store::ValueKey& KeyFor(const std::string& id) {
    // The returned reference stays valid as the cache grows, since an unordered_map does not move
    // its elements on a rehash. The cache can outlive ResetStatics because a key is derived from
    // the id alone.
    static std::unordered_map<std::string, store::ValueKey> cache;
    auto it = cache.find(id);
    if (it == cache.end()) it = cache.emplace(id, store::DeriveValueKey(id)).first;
    return it->second;
}

bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// Every new engine is a fresh start: statics go back, and the store initialises
// itself once the first scene is built and awake, before any Start.
const bool registered = [] {
    engine::Engine::OnReset([] {
        SaveHandler::ResetStatics();
        auto& eng = engine::Engine::Get();
        // The hook's id is known only after AddHook returns, so the handler shares an int that is
        // filled in afterwards and uses it to remove itself. Initialize is thus hooked to the
        // first loaded scene only.
        auto hook = std::make_shared<int>(0);
        *hook = eng.AddHook(engine::Hook::SceneLoaded, [hook] {
            engine::Engine::Get().RemoveHook(*hook);
            SaveHandler::Initialize();
        });
    });
    return true;
}();

}  // namespace

std::string SaveHandler::SaveFilePath() { return engine::App::dataPath() + "/" + SAVE_FILE_NAME; }

void SaveHandler::Initialize() {
    if (systemDataDic) return;  // once per run
    // Values are encrypted with this vector, so it must be set before the first one is read or
    // written. A change of product name or device model makes earlier values unreadable.
    initVector = GetMd5Str(engine::App::productName() + engine::App::deviceModel());
    const auto& settings = engine::App::settings();
    store::PackageSettings ps;
    ps.path = SaveFilePath();
    ps.password = settings.savePassword.empty() ? engine::App::productName() : settings.savePassword;
    package_ = std::make_unique<store::SavePackage>(ps);
    try {
        systemDataDic = package_->Load<Table>(SYS_DATA_FILE_NAME, Table{});
    } catch (const store::SaveReadError& e) {
        // Keep the unreadable file for inspection instead of deleting it.
        try {
            std::string bad = package_->MoveAside();
            Log::Error(std::string("save file unreadable (") + e.what() + "), moved aside as " + bad +
                       "; starting with empty saved state");
        } catch (const store::SaveWriteError& w) {
            Log::Error(std::string("save file unreadable (") + e.what() + ") and could not be moved aside (" +
                       w.what() + "); starting with empty saved state");
        }
        systemDataDic = Table{};
    }
    changedSystemDataDic.clear();
    CheckDeviceModel();
    existTempDataSlotSet = std::make_unique<SaveObject<std::vector<int>>>(EXIST_TEMP_SLOT_TITLE, std::vector<int>{},
                                                                          true, 0);
    playedVersionList = GetSystemData(PLAYED_VERSION_TITLE, std::vector<std::string>{});
    // Taken before the version is stored below, which would make the table non-empty. On a first
    // run both flags end up true; with version A stored and B running, the list becomes A, B and
    // only IsNewUpdatedPlayer is set.
    IsNewPlayer = systemDataDic->empty();
    const std::string& version = engine::App::appVersion();
    if (std::find(playedVersionList.begin(), playedVersionList.end(), version) == playedVersionList.end()) {
        playedVersionList.push_back(version);
        SetSystemData(PLAYED_VERSION_TITLE, playedVersionList, true);
        IsNewUpdatedPlayer = true;
    }
    engine::Engine::Get().AddHook(engine::Hook::EndOfFrame, [] { RunFrameChecks(); });
    // Quitting destroys the objects, whose handlers may still save.
    engine::Engine::Get().AddHook(engine::Hook::Quit, [] { RunFrameChecks(); });
}

void SaveHandler::CheckDeviceModel() {
    // Every save holds the version history; when that does not decrypt, the values
    // were sealed under another product name or device model.
    auto it = systemDataDic->find(PLAYED_VERSION_TITLE);
    // A table without the history gives nothing to test, so its values are not marked as foreign.
    if (it == systemDataDic->end()) return;
    try {
        (void)Json::parse(DecryptString(it->second, PLAYED_VERSION_TITLE)).get<std::vector<std::string>>();
        return;
    } catch (const std::exception&) {
    }
    foreignValues_ = true;
    std::string copy;
    const std::string who = "product \"" + engine::App::productName() + "\" on the device model \"" +
                            engine::App::deviceModel() + "\"";
    // Nothing of the old file is overwritten before a copy of it exists.
    if (engine::CopyAside(SaveFilePath(), "other-model", &copy)) {
        Log::Error("save file " + SaveFilePath() + " was written by another device model: its values cannot be read by " +
                   who + "; copied aside as " + copy + "; this run starts from the defaults");
    } else {
        // TrySave now refuses to write and RunFrameChecks returns at once, so changes waiting for
        // the frame checks stay in memory.
        writesHeld_ = true;
        Log::Error("save file " + SaveFilePath() + " was written by another device model: its values cannot be read by " +
                   who + ", and it could not be copied aside; this run starts from the defaults and saves nothing");
    }
}

// The slot list cell goes first, as its destructor takes its handler off TalbeReset. Clearing an
// event keeps its token counter, so a cell disposed later cannot remove a handler added after the
// reset.
void SaveHandler::ResetStatics() {
    existTempDataSlotSet.reset();
    systemDataDic.reset();
    changedSystemDataDic.clear();
    tempDataDic.clear();
    changedTempDataDic.clear();
    CurrentTempSlotId.reset();
    playedVersionList.clear();
    initVector.clear();
    needSave = needImSave = IsNewPlayer = IsNewUpdatedPlayer = false;
    TempDataTableChanged.Clear();
    TalbeReset.Clear();
    package_.reset();
    writeFailing_ = false;
    slotOwesFile_ = false;
    foreignValues_ = false;
    writesHeld_ = false;
}

bool SaveHandler::Store(Table& table, Table& pending, const std::string& id, std::string text, bool immediate) {
    if (!immediate) {
        pending[id] = std::move(text);
        return false;
    }
    // An older pending text must go, or reads would prefer it and the next merge would put it back
    // over the new value.
    pending.erase(id);
    auto it = table.find(id);
    if (it != table.end() && it->second == text) return false;  // same value, same text: nothing to write
    table[id] = std::move(text);
    needImSave = true;
    return true;
}

std::string SaveHandler::EncryptString(const std::string& plainText, const std::string& passPhrase) {
    return store::EncryptCbc(plainText, KeyFor(passPhrase), initVector);
}

std::string SaveHandler::DecryptString(const std::string& cipherText, const std::string& passPhrase) {
    return store::DecryptCbc(cipherText, KeyFor(passPhrase), initVector);
}

std::string SaveHandler::GetMd5Str(const std::string& ConvertString) { return store::Md5Hex16(ConvertString); }

void SaveHandler::ApplyChangesToDatabase() {
    RequireLoaded();
    needSave = true;
}

// A failed write keeps the in-memory tables as set and is tried again next frame.
bool SaveHandler::TrySave(const std::function<void()>& write) {
    if (writesHeld_) return false;
    try {
        write();
        if (writeFailing_) Log::Info("save file written again after earlier failures");
        writeFailing_ = false;
        return true;
    } catch (const std::exception& e) {
        // Logged on the first failure only; writeFailing_ then stays set through the retries until
        // a write succeeds.
        if (!writeFailing_) Log::Error(std::string("save file write failed, retrying each frame: ") + e.what());
        writeFailing_ = true;
        return false;
    }
}

void SaveHandler::DeferredCheck() {
    if (!needSave) return;
    needSave = false;
    bool ok = true;
    if (!changedSystemDataDic.empty()) {
        for (auto& [id, text] : changedSystemDataDic) (*systemDataDic)[id] = text;
        changedSystemDataDic.clear();
        ok = TrySave([] { package_->Save(SYS_DATA_FILE_NAME, *systemDataDic); }) && ok;
    }
    if (CurrentTempSlotId && !changedTempDataDic.empty()) {
        for (auto& [group, entries] : changedTempDataDic)
            for (auto& [id, text] : entries) tempDataDic[group][id] = text;
        changedTempDataDic.clear();
        // SaveSlot stands left of the && so that it runs even when the system write has failed.
        ok = SaveSlot() && ok;
    }
    if (ok) Log::Warning("保存完毕");
    else needImSave = true;  // the merged tables go out with the immediate flush's retries
}

// Writes the system table and any loaded slot, since needImSave does not tell which one changed.
// The flag is cleared first and set again on failure, so the next frame retries; the slot waits
// until the system table is written.
void SaveHandler::ImmediateCheck() {
    if (!needImSave) return;
    needImSave = false;
    bool ok = TrySave([] { package_->Save(SYS_DATA_FILE_NAME, *systemDataDic); });
    if (ok && CurrentTempSlotId) ok = SaveSlot();
    if (!ok) needImSave = true;
}

bool SaveHandler::SaveSlot() {
    if (!TrySave([] { package_->Save(SlotKey(*CurrentTempSlotId), tempDataDic); })) return false;
    slotOwesFile_ = false;
    return true;
}

// Immediate changes are already in tempDataDic, so only pending ones need merging, and only once
// they were applied. needSave stays set because DeferredCheck still has to merge the system
// changes. Pending changes that were not applied stay where they are, and LoadTempData and
// UnloadTempData then discard them.
void SaveHandler::FlushSlot() {
    if (!CurrentTempSlotId || !package_) return;
    // Changes applied this frame belong to this slot too.
    if (needSave && !changedTempDataDic.empty()) {
        for (auto& [group, entries] : changedTempDataDic)
            for (auto& [id, text] : entries) tempDataDic[group][id] = text;
        changedTempDataDic.clear();
        slotOwesFile_ = true;
    }
    if (slotOwesFile_ && !SaveSlot())
        Log::Error("slot table " + SlotKey(*CurrentTempSlotId) + " left with changes that could not be written");
}

void SaveHandler::RunFrameChecks() {
    if (!systemDataDic || !package_ || writesHeld_) return;
    // Separate try blocks let the immediate check run even if the deferred one throws. A failed
    // deferred write sets needImSave, so its first retry comes in this same call.
    try {
        DeferredCheck();
    } catch (const std::exception& e) {
        Log::Error(std::string("deferred save check failed: ") + e.what());
    }
    try {
        ImmediateCheck();
    } catch (const std::exception& e) {
        Log::Error(std::string("save check failed: ") + e.what());
    }
}

std::vector<int>& SaveHandler::SlotList() {
    RequireLoaded();
    return existTempDataSlotSet->Value();
}

void SaveHandler::LoadTempData(int SlotId) {
    Log::Info("LoadTempData:" + std::to_string(SlotId));
    RequireLoaded();
    if (CurrentTempSlotId == SlotId) return;
    // Must come before CurrentTempSlotId changes, because SaveSlot builds its key from it: going
    // from slot 1 to slot 2, the old table is written under "data_1".
    FlushSlot();
    changedTempDataDic.clear();
    tempDataDic.clear();
    CurrentTempSlotId = SlotId;
    try {
        tempDataDic = package_->Load<GroupTable>(SlotKey(SlotId), GroupTable{});
    } catch (const store::SaveReadError& e) {
        Log::Error("slot table " + SlotKey(SlotId) + " cannot be read (" + e.what() + "); starting it empty");
    }
    auto& slots = SlotList();
    if (std::find(slots.begin(), slots.end(), SlotId) == slots.end()) {
        slots.push_back(SlotId);
        existTempDataSlotSet->Save(true);
    }
    // Raised last so that the slot cells read their values from the new table.
    TempDataTableChanged.Raise();
}

void SaveHandler::UnloadTempData() {
    FlushSlot();
    DropSlot();
}

void SaveHandler::DropSlot() {
    slotOwesFile_ = false;
    CurrentTempSlotId.reset();
    tempDataDic.clear();
    changedTempDataDic.clear();
}

void SaveHandler::DeleteTempDataGroup(int GroupId) {
    if (!CurrentTempSlotId) throw std::runtime_error("并未加载临时数据的SQL");
    // Both tables are cleared, since a pending entry left behind would still be read first and be
    // merged back later.
    changedTempDataDic.erase(GroupId);
    tempDataDic.erase(GroupId);
}

void SaveHandler::DeleteTempDataTable(int slotID) {
    Log::Info("DeleteTempDataTable:" + std::to_string(slotID));
    auto& slots = SlotList();
    // A slot that stayed loaded would be written again by ImmediateCheck and reappear in the file
    // after its key is deleted.
    if (CurrentTempSlotId == slotID) DropSlot();
    auto it = std::find(slots.begin(), slots.end(), slotID);
    if (it == slots.end()) return;
    slots.erase(it);
    existTempDataSlotSet->Save(true);
    try {
        package_->DeleteKey(SlotKey(slotID));
    } catch (const std::exception& e) {
        Log::Error("slot table " + SlotKey(slotID) + " could not be deleted: " + e.what());
    }
}

void SaveHandler::CopyTempDataTable(int from, int to) {
    auto& slots = SlotList();
    if (std::find(slots.begin(), slots.end(), from) == slots.end()) {
        Log::Error("目标临时数据不存在");
        return;
    }
    if (from == to) return;  // a copy onto itself: already there (deleting first would empty it)
    if (CurrentTempSlotId == from) FlushSlot();  // the copy is read from the file
    // Also unloads the target if it is the loaded slot, so its old table cannot overwrite the
    // copy. With slots 1, 2, 3, copying 1 to 2 leaves 1, 3 here and 1, 3, 2 at the end.
    DeleteTempDataTable(to);
    try {
        // The texts are copied still encrypted; they stay readable because their key comes from
        // the value id, not from the slot.
        package_->Save(SlotKey(to), package_->Load<GroupTable>(SlotKey(from), GroupTable{}));
    } catch (const std::exception& e) {
        Log::Error("slot table " + SlotKey(from) + " could not be copied to " + SlotKey(to) + ": " + e.what());
        return;
    }
    SlotList().push_back(to);
    existTempDataSlotSet->Save(true);
}

void SaveHandler::DeleteAllTempDataTable() {
    // Works on a copy because DeleteTempDataTable erases from the list itself.
    const std::vector<int> slots = SlotList();
    for (int s : slots) DeleteTempDataTable(s);
}

void SaveHandler::ResetData(const std::vector<std::string>& transmitKeys) {
    RequireLoaded();
    std::vector<std::pair<std::string, std::string>> carried;
    // Read before the table is emptied. Values are fetched as strings, so one stored as a number
    // or a list fails to decode, comes back empty and is not carried over.
    for (auto& key : transmitKeys) carried.emplace_back(key, GetSystemData(key, std::string()));
    try {
        package_->DeleteFile();
    } catch (const std::exception& e) {
        Log::Error(std::string("save file could not be deleted: ") + e.what());
    }
    systemDataDic = Table{};
    changedSystemDataDic.clear();
    // The history goes back in, so the next start has a value for CheckDeviceModel to test and
    // does not count as a new player.
    SetSystemData(PLAYED_VERSION_TITLE, playedVersionList, true);
    DropSlot();
    for (auto& [key, text] : carried)
        if (!Blank(text)) SetSystemData(key, text, true);
    // Raised once the carried values are back, so system cells bound to them read those and the
    // others fall back to their defaults; this also empties the slot list.
    TalbeReset.Raise();
}
