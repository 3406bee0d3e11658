/*
 * Turns typed scene states into text records and back. A setter joins a family prefix with a name
 * where needed, and SaveDataByKey builds the full record key, tags the value with it and hands
 * both to the SQLiteTT store. Getters take the same route backwards and map the "-1" of a missing
 * record to their own default. List changes read the whole list, edit it and write it back, while
 * inventory and delete calls go straight to the store. The store must exist before any of these
 * run.
 */
#include "core/SQLManager.h"

#include <charconv>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/SQLiteTT.h"
#include "core/TextList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

ENGINE_COMPONENT(SQLManager, "SQLManager");

namespace {

// These texts are part of the keys of saved records. Changing one, even its underscores, leaves
// the states already saved under it unreachable.
const char* const kOverGuiZi = "_OverGuiZi";
const char* const kGuiZiState = "_GuiZiState_";
const char* const kGetItemState = "_GetItemState_";
const char* const kOverEvent = "_OverEvent";
const char* const kPutItemStateCanGet = "PutItemState_canGet_";
const char* const kPutItemState = "_PutItemState_";
const char* const kOPState = "OP";
const char* const kOtherInfo = "OtherInfo_";
const char* const kCanOpenNameList = "AllCanOpenName";
const char* const kDontCanOpenNameList = "AllDontCanOpenName";
const char* const kShowNameList = "AllShowOBJName";
// Since this marks a missing record, a value saved as "-1" cannot be told apart from one never
// saved.
const char* const kMissing = "-1";

// The store is looked up on every call, so no pointer to it is kept between calls. When there is
// none, the throw stops the operation before anything is read or written.
SQLiter::SQLiteTT& Records() {
    auto* s = SQLiter::SQLiteTT::Instance.lock();
    if (!s) throw std::runtime_error("state store \"SQL\" does not exist yet");
    return *s;
}

// Flag getters compare with "1", so a flag reads back as true only from this exact text.
std::string Bool(bool b) { return b ? "1" : "0"; }

// Appending instead of "literal" + string, which trips a false GCC 12 -Wrestrict warning.
std::string Cat(std::string a, const std::string& b) {
    a += b;
    return a;
}

// The constant exists so that its initialiser registers the hook at program start. Clearing the
// reference on reset makes the next GetInstance create a new facade object.
const bool resetRegistered = [] {
    engine::Engine::OnReset([] { SQLManager::instance.reset(); });
    return true;
}();

}  // namespace

// {3, 12, "_OverEvent", 5} gives "L312_OverEvent5". Saved records are found by this exact text, so
// the order of the parts must not change.
std::string LevelSceneKey::ToString() const {
    std::string key = "L";
    key += std::to_string(level);
    key += std::to_string(scene);
    key += familyKey;
    key += std::to_string(index);
    return key;
}

// The key "L411_OverGuiZi2" with value "1" is stored as "L411_OverGuiZi2|1". Keys and values must
// not contain "|" themselves, because Read takes it as the end of a field.
std::string TaggedValue::Compose(const std::string& key, const std::string& value) {
    std::string text = key;
    text += '|';
    text += value;
    return text;
}

std::string TaggedValue::Read(const std::string& stored) {
    auto first = stored.find('|');
    if (first == std::string::npos) return kMissing;
    auto next = stored.find('|', first + 1);
    // With no second bar the rest of the text is taken. A bar with nothing after it yields "",
    // which differs from the "-1" of a missing record.
    return stored.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
}

bool NameList::IsEmpty(const std::string& list) { return list.empty() || list == kMissing; }

std::vector<std::string> NameList::Split(const std::string& list) { return textList::Split(list, ','); }

engine::Ref<SQLManager> SQLManager::instance;

SQLManager* SQLManager::GetInstance() {
    if (!instance) {
        auto* obj = engine::Object::Create("SQLManager");
        instance = engine::Ref<SQLManager>(obj->AddComponent<SQLManager>());
    }
    return instance.get();
}

int SQLManager::ReadInt(const std::string& text) {
    int v = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be a number: "12" gives 12, while "12a" stops early and gives -1.
    // Empty and overflowing texts set ec and give -1 too, without an exception.
    if (ec != std::errc() || end != text.data() + text.size()) return -1;
    return v;
}

void SQLManager::SaveDataByKey(const std::string& key, int level, int scene, int index, int value) {
    SaveDataByKey(key, level, scene, index, std::to_string(value));
}

// Every state setter here ends in this overload. The key goes in twice, once as the record's key
// and once inside its text, and Read skips the second copy.
void SQLManager::SaveDataByKey(const std::string& key, int level, int scene, int index, const std::string& value) {
    const std::string k = LevelSceneKey{level, scene, key, index}.ToString();
    Records().AddData(k, level, scene, TaggedValue::Compose(k, value));
}

// Whatever the store returns without a "|" comes out as "-1", and the callers' defaults rest on
// that.
std::string SQLManager::GetDataByKey(const std::string& key, int level, int scene, int index) {
    return TaggedValue::Read(Records().GetValue(LevelSceneKey{level, scene, key, index}.ToString()));
}

void SQLManager::SaveOverGuiZi(int level, int scene, int index, int value) {
    SaveDataByKey(kOverGuiZi, level, scene, index, value);
}

int SQLManager::GetOverGuiZi(int level, int scene, int index) {
    return ReadInt(GetDataByKey(kOverGuiZi, level, scene, index));
}

void SQLManager::ChangeGuiZiState(int guiziName, int level, int scene, bool open) {
    SaveDataByKey(Cat(kGuiZiState, std::to_string(guiziName)), level, scene, 0, Bool(open));
}

// Returns three states: 1 for open, 0 for closed and -1 for never saved, so the result should not
// be tested as a plain bool.
int SQLManager::GetGuiZiState(const std::string& guiziName, int level, int scene) {
    return ReadInt(GetDataByKey(Cat(kGuiZiState, guiziName), level, scene, 0));
}

void SQLManager::ChangeGetItemState(const std::string& ItemName, int level, bool isGet) {
    // Scene and index stay 0 because a taken item counts for the whole chapter; GetGetItemState
    // must use the same zeros. Passing false writes nothing.
    if (isGet) SaveDataByKey(Cat(kGetItemState, ItemName), level, 0, 0, "1");  // taken items stay taken
}

bool SQLManager::GetGetItemState(const std::string& itemName, int level) {
    return GetDataByKey(Cat(kGetItemState, itemName), level, 0, 0) == "1";
}

int SQLManager::GetOverEvent(int level, int scene, int index) {
    return ReadInt(GetDataByKey(kOverEvent, level, scene, index));
}

void SQLManager::ChangePutItemState_canGet(const std::string& keyName, int level, int scene,
                                           const std::string& allItems) {
    SaveDataByKey(Cat(kPutItemStateCanGet, keyName), level, scene, 0, allItems);
}

std::string SQLManager::GetPutItemState_canGet(const std::string& keyName, int level, int scene,
                                               const std::string& defValue) {
    std::string v = GetDataByKey(Cat(kPutItemStateCanGet, keyName), level, scene, 0);
    // An empty default is turned into "-1", so a caller that gets "" knows an empty text was
    // really saved.
    if (v == kMissing) return defValue.empty() ? kMissing : defValue;
    return v;
}

void SQLManager::ChangePutItemState(const std::string& ItemName, int level, int scene, bool isPut) {
    SaveDataByKey(Cat(kPutItemState, ItemName), level, scene, 0, Bool(isPut));
}

bool SQLManager::GetPutItemState(const std::string& ItemName, int level, int scene) {
    return GetDataByKey(Cat(kPutItemState, ItemName), level, scene, 0) == "1";
}

void SQLManager::ChangeOPState(const std::string& opName, int level, int scene, bool open) {
    SaveDataByKey(Cat(kOPState, opName), level, scene, 0, Bool(open));
}

// Def applies only when nothing was saved; a saved "0" returns false even if Def is true.
bool SQLManager::GetOPState(const std::string& opName, int level, int scene, bool Def) {
    std::string v = GetDataByKey(Cat(kOPState, opName), level, scene, 0);
    if (v == kMissing) return Def;
    return v == "1";
}

void SQLManager::SetOtherInfo(const std::string& opName, const std::string& Value, int level, int scene) {
    SaveDataByKey(Cat(kOtherInfo, opName), level, scene, 0, Value);
}

std::string SQLManager::GetOtherInfo(const std::string& opName, const std::string& defValue, int level, int scene) {
    std::string v = GetDataByKey(Cat(kOtherInfo, opName), level, scene, 0);
    return v == kMissing ? defValue : v;
}

std::string SQLManager::GetAllCanOpenName(int level, int scene) { return GetDataByKey(kCanOpenNameList, level, scene, 0); }
std::string SQLManager::GetAllDontCanOpenName(int level, int scene) {
    return GetDataByKey(kDontCanOpenNameList, level, scene, 0);
}
std::string SQLManager::GetAllShowOBJName(int level, int scene) { return GetDataByKey(kShowNameList, level, scene, 0); }
// Replaces the whole list and does not touch its counterpart, so a caller must itself keep a name
// from standing in both.
void SQLManager::SetAllCanOpenName(int level, int scene, const std::string& str) {
    SaveDataByKey(kCanOpenNameList, level, scene, 0, str);
}
void SQLManager::SetAllDontCanOpenName(int level, int scene, const std::string& str) {
    SaveDataByKey(kDontCanOpenNameList, level, scene, 0, str);
}
void SQLManager::SetAllShowOBJName(int level, int scene, const std::string& str) {
    SaveDataByKey(kShowNameList, level, scene, 0, str);
}

// Compares whole parts, so "1" is not found in "11,12" as a substring search would do.
bool SQLManager::isContainsValue(const std::string& st1, const std::string& key) {
    for (auto& part : NameList::Split(st1))
        if (part == key) return true;
    return false;
}

// Drops every part equal to key: {"3", "5", "7"} without "5" gives "3,7", and removing the only
// part gives "".
std::string SQLManager::deleKeyAndRegroup(const std::vector<std::string>& arr, const std::string& key) {
    std::string out;
    bool first = true;
    for (auto& part : arr) {
        if (part == key) continue;
        // The flag counts parts kept, not text written, so an empty part at the front still gets
        // its comma.
        if (!first) out += ",";
        out += part;
        first = false;
    }
    return out;
}

// A missing or empty list becomes just the name. A name already present returns early, without a
// write.
void SQLManager::AddToList(const std::string& family, const std::string& name, int scene, int level) {
    std::string list = GetDataByKey(family, level, scene, 0);
    if (NameList::IsEmpty(list)) list = name;
    else if (isContainsValue(list, name)) return;
    else list += ',' + name;
    SaveDataByKey(family, level, scene, 0, list);
}

void SQLManager::RemoveFromList(const std::string& family, const std::string& name, int scene, int level) {
    std::string list = GetDataByKey(family, level, scene, 0);
    // The test for "-1" comes first because splitting that marker would yield a part "-1", which a
    // name "-1" would match. Removing the last name saves "", so the record remains and no longer
    // reads as missing.
    if (list == kMissing || !isContainsValue(list, name)) return;
    SaveDataByKey(family, level, scene, 0, deleKeyAndRegroup(NameList::Split(list), name));
}

// Taking the name off the opposite list first keeps it in at most one of the two, as long as
// changes go through this function and addDontCanOpenName. With can-open "2" and don't-open "3,5",
// adding "5" leaves "2,5" and "3".
void SQLManager::addCanOpenName(const std::string& DontCanOpen, int sceneIndex, int levelIndex) {
    deleDontCanOpenName(DontCanOpen, sceneIndex, levelIndex);
    AddToList(kCanOpenNameList, DontCanOpen, sceneIndex, levelIndex);
}

void SQLManager::deleCanOpenName(const std::string& index, int sceneIndex, int levelIndex) {
    RemoveFromList(kCanOpenNameList, index, sceneIndex, levelIndex);
}

void SQLManager::addDontCanOpenName(const std::string& DontCanOpen, int sceneIndex, int levelIndex) {
    deleCanOpenName(DontCanOpen, sceneIndex, levelIndex);
    AddToList(kDontCanOpenNameList, DontCanOpen, sceneIndex, levelIndex);
}

void SQLManager::deleDontCanOpenName(const std::string& index, int sceneIndex, int levelIndex) {
    RemoveFromList(kDontCanOpenNameList, index, sceneIndex, levelIndex);
}

std::vector<std::string> SQLManager::GetInventory() { return Records().GetAllInventory(); }

// The chapter argument is ignored: the item always goes to GameManager::cur_level, so adding to
// another chapter means changing that first.
void SQLManager::AddItem(const std::string& itemName, int /*level*/, int times) {
    Records().Add_inventoryItem(itemName, GameManager::cur_level, times);
}

bool SQLManager::UseItem(const std::string& itemName) { return Records().UseItem(itemName); }

int SQLManager::GetItemCount(const std::string& itemName) { return Records().GetItemCount(itemName); }

// Only the chapter is passed on; which records that covers is decided by the store, not here.
void SQLManager::DeleAllData(int level) { Records().DeleteAllTableInfo(level); }

void SQLManager::DeleAll() { Records().DeleteAll(); }
