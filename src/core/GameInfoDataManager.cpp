/*
 * Stores chapter state in the preferences as comma-separated name lists plus one integer flag per
 * name. The flag setters look for the name in the list text, append it if it is not found, and
 * then write the flag. The clear at the end reads the same lists to learn which flag keys to
 * delete, so lists and flags have to be kept in step. Chapter arguments of the stored state pass
 * through Level, which swaps a marker for the current chapter.
 */
#include "core/GameInfoDataManager.h"

#include "core/GameManager.h"
#include "core/PrefKeys.h"
#include "core/TextList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"

ENGINE_COMPONENT(GameInfoDataManager, "GameInfoDataManager");

using engine::Log;
using engine::Prefs;
namespace K = PrefKeys::legacy;

namespace {

// Empties the shared instance when the engine resets, so that the next GetInstance creates an
// object again.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::OnReset([] { GameInfoDataManager::instance = engine::Ref<GameInfoDataManager>(); });
    return true;
}();

// With cur_level 4, Level(kCurLevel) gives 4 and Level(2) stays 2 when 2 is not the marker.
// Methods that resolve the chapter once can therefore hand the result to another method, which
// resolves it again without changing it.
int Level(int level, int marker = GameInfoDataManager::kCurLevel) {
    return level == marker ? GameManager::cur_level : level;
}

std::vector<std::string> Split(const std::string& list) { return textList::Split(list, ','); }

// Appends without looking for duplicates: "a" and then "b" gives "a,b", another "a" gives "a,b,a".
// Names must not contain a comma, since Split would cut them in two.
void Add(const std::string& key, const std::string& name) {
    const std::string list = Prefs::GetString(key, "");
    Prefs::SetString(key, list.empty() ? name : list + "," + name);
}

bool Contains(const std::string& key, const std::string& name) {
    return Prefs::GetString(key, "").find(name) != std::string::npos;
}

// Removes every entry equal to item; stores and returns true only on a change.
bool Remove(const std::string& key, const std::string& item) {
    const std::string list = Prefs::GetString(key, "");
    if (list.empty()) return false;
    const std::string left = GameInfoDataManager::deleData(list, item);
    // An unchanged text means that no entry matched, so nothing is written and the caller learns
    // the item was not there. Removing the last entry stores an empty string and keeps the key.
    if (left == list) return false;
    Prefs::SetString(key, left);
    return true;
}

}  // namespace

GameInfoDataManager* GameInfoDataManager::GetInstance() {
    if (!instance) {
        auto* obj = engine::Object::Create("GameInfoDataManager");
        instance = engine::Ref<GameInfoDataManager>(obj->AddComponent<GameInfoDataManager>());
    }
    return instance.get();
}

// Done in Start rather than in GetInstance, so it applies however the component was added.
void GameInfoDataManager::Start() { engine::Object::KeepAcrossScenes(object()); }

// Changes only the list in memory, not the preferences. level is used as given, without the marker
// swap of Level, and a key already registered keeps its place.
void GameInfoDataManager::RegisterDataKey(int level, const std::string& key) {
    auto& keys = data[level];
    for (const auto& k : keys)
        if (k == key) return;
    keys.push_back(key);
}

// ------------------------------------------------------------------ name lists

std::string GameInfoDataManager::GetAllOPName(int level) { return Prefs::GetString(K::allOPState(Level(level)), ""); }
// Replaces the whole list but leaves the flags alone. A name dropped here keeps its stored flag,
// and deleLevelData can no longer find that flag through the list.
void GameInfoDataManager::SetAllOPName(const std::string& names, int level) {
    Prefs::SetString(K::allOPState(Level(level)), names);
}
void GameInfoDataManager::addOpName(const std::string& name, int level) { Add(K::allOPState(Level(level)), name); }

std::string GameInfoDataManager::GetAllGuiziName(int scene, int level) {
    return Prefs::GetString(K::GuiziState(scene, Level(level)), "");
}
void GameInfoDataManager::SetAllGuiziName(const std::string& names, int scene, int level) {
    Prefs::SetString(K::GuiziState(scene, Level(level)), names);
}
void GameInfoDataManager::addGuiziName(const std::string& name, int scene, int level) {
    Add(K::GuiziState(scene, Level(level)), name);
}

std::string GameInfoDataManager::GetAllCanOpenName(int scene, int level) {
    return Prefs::GetString(K::AllCanOpenName(scene, Level(level)), "");
}
void GameInfoDataManager::SetAllCanOpenName(const std::string& names, int scene, int level) {
    Prefs::SetString(K::AllCanOpenName(scene, Level(level)), names);
}
// The marker here is 0, not kCurLevel: with cur_level 3, level 0 writes to the list of chapter 3.
// The getter and the setter of this list go by kCurLevel.
void GameInfoDataManager::addCanOpenName(const std::string& name, int scene, int level) {
    Add(K::AllCanOpenName(scene, Level(level, 0)), name);
}

std::string GameInfoDataManager::GetAllDontCanOpenName(int scene, int level) {
    return Prefs::GetString(K::AllDontCanOpenName(scene, Level(level)), "");
}
void GameInfoDataManager::SetAllDontCanOpenName(const std::string& names, int scene, int level) {
    Prefs::SetString(K::AllDontCanOpenName(scene, Level(level)), names);
}
// Takes 0 for the current chapter, as addCanOpenName does.
void GameInfoDataManager::addDontCanOpenName(const std::string& name, int scene, int level) {
    Add(K::AllDontCanOpenName(scene, Level(level, 0)), name);
}

std::string GameInfoDataManager::GetAllShowOBJName(int scene, int level) {
    return Prefs::GetString(K::AllShowOBJName(scene, Level(level)), "");
}
void GameInfoDataManager::SetAllShowOBJName(const std::string& names, int scene, int level) {
    Prefs::SetString(K::AllShowOBJName(scene, Level(level)), names);
}
// Has no chapter argument and writes to the current one, while the getter and setter can reach
// other chapters.
void GameInfoDataManager::addAllShowOBJName(const std::string& name, int scene) {
    Add(K::AllShowOBJName(scene, GameManager::cur_level), name);
}

std::string GameInfoDataManager::GetAllPutItemName(int scene, int level) {
    return Prefs::GetString(K::AllPutItemName(scene, Level(level)), "");
}
void GameInfoDataManager::SetAllPutItemName(const std::string& names, int scene, int level) {
    Prefs::SetString(K::AllPutItemName(scene, Level(level)), names);
}
void GameInfoDataManager::addPutItemName(const std::string& name, int scene, int level) {
    Add(K::AllPutItemName(scene, Level(level)), name);
}

// The key has no scene in it, so items from different scenes of a chapter share one list.
std::string GameInfoDataManager::GetAllGetItemName(int level) {
    return Prefs::GetString(K::AllGetItemName(Level(level)), "");
}
void GameInfoDataManager::SetAllGetItemName(const std::string& names, int level) {
    Prefs::SetString(K::AllGetItemName(Level(level)), names);
}
void GameInfoDataManager::addGetItemName(const std::string& name, int level) {
    Add(K::AllGetItemName(Level(level)), name);
}

// ------------------------------------------------------------------ flags

void GameInfoDataManager::ChangeOPState(const std::string& name, bool open, int level) {
    // Resolved once, so that the list and the flag surely belong to the same chapter.
    const int L = Level(level);
    if (!Contains(K::allOPState(L), name)) addOpName(name, L);
    Prefs::SetInt(K::OP(L, name), open ? 1 : 0);
}

bool GameInfoDataManager::GetOPState(const std::string& name, bool Def, int level) {
    // ChangeOPState stores 0 or 1, so 3 can stand for a missing key. A stored 0 gives false even
    // when Def is true; Def counts only while nothing has been stored.
    const int v = Prefs::GetInt(K::OP(Level(level), name), 3);
    if (v == 3) return Def;
    return v == 1;
}

// Mind the argument order of the keys: the list key takes scene before chapter, the flag key
// chapter before scene. Both are ints, so a swap would compile and address other data.
void GameInfoDataManager::ChangeGuiZiState(const std::string& name, int scene, bool open, int level) {
    const int L = Level(level);
    if (!Contains(K::GuiziState(scene, L), name)) addGuiziName(name, scene, L);
    Prefs::SetInt(K::Guizi(L, scene, name), open ? 1 : 0);
}

// The list is asked before the flag. Storing an empty list through SetAllGuiziName is thus enough
// to make a non-empty name read as false, even if its flag is still 1.
bool GameInfoDataManager::GetGuiZiState(const std::string& name, int scene, int level) {
    const int L = Level(level);
    if (!Contains(K::GuiziState(scene, L), name)) return false;
    return Prefs::GetInt(K::Guizi(L, scene, name), 0) == 1;
}

// Taking an item back stores 0 and leaves its name in the list, so the clear still finds the flag
// key.
void GameInfoDataManager::ChangePutItemState(const std::string& item, int scene, bool isPut, int level) {
    const int L = Level(level);
    if (!Contains(K::AllPutItemName(scene, L), item)) addPutItemName(item, scene, L);
    Prefs::SetInt(K::PutItemState(L, scene, item), isPut ? 1 : 0);
}

bool GameInfoDataManager::GetPutItemState(const std::string& item, int scene, int level) {
    const int L = Level(level);
    if (!Contains(K::AllPutItemName(scene, L), item)) return false;
    return Prefs::GetInt(K::PutItemState(L, scene, item), 0) == 1;
}

// With isGet false the flag is not written: an item listed this way reads as not taken, because
// the flag defaults to 0, and a flag already at 1 stays. Only deleting the key, as deleLevelData
// does, takes it back.
void GameInfoDataManager::ChangeGetItemState(const std::string& item, bool isGet, int level) {
    const int L = Level(level);
    if (!Contains(K::AllGetItemName(L), item)) addGetItemName(item, L);
    if (isGet) Prefs::SetInt(K::GetItemState(L, item), 1);
}

bool GameInfoDataManager::GetGetItemState(const std::string& item, int level) {
    const int L = Level(level);
    if (!Contains(K::AllGetItemName(L), item)) return false;
    return Prefs::GetInt(K::GetItemState(L, item), 0) == 1;
}

void GameInfoDataManager::ChangePutItemState_canGet(int index, const std::string& allItems, int scene, int level) {
    const std::string key = K::PutItemState_canGet(Level(level), index, scene);
    Log::Info(key);
    Prefs::SetString(key, allItems);
}

// An index that was not written reads as an empty string, just like one stored empty, so callers
// cannot tell the two apart.
std::string GameInfoDataManager::GetPutItemState_canGet(int index, int scene, int level) {
    const std::string key = K::PutItemState_canGet(Level(level), index, scene);
    Log::Info(key);
    return Prefs::GetString(key, "");
}

// ------------------------------------------------------------------ inventories

void GameInfoDataManager::saveInventory(const std::string& item, int level) { Add(K::Inventory(Level(level)), item); }
std::string GameInfoDataManager::GetInventory(int level) { return Prefs::GetString(K::Inventory(Level(level)), ""); }
// Drops all copies in one call: "key,coin,key" without "key" becomes "coin", and a second call
// returns false. saveInventory does not check for duplicates, so such lists can occur.
bool GameInfoDataManager::deleInventory(const std::string& item, int level) {
    return Remove(K::Inventory(Level(level)), item);
}
bool GameInfoDataManager::useInventory(const std::string& item, int level) { return deleInventory(item, level); }

// Here the chapter comes before the item, the other way round from saveInventory.
void GameInfoDataManager::saveDontDestoryInventory(int level, const std::string& item) {
    Add(K::DontDestoryInventory(Level(level)), item);
}
std::string GameInfoDataManager::GetDontDestoryInventory(int level) {
    return Prefs::GetString(K::DontDestoryInventory(Level(level)), "");
}
bool GameInfoDataManager::deleDontDestoryInventory(int level, const std::string& item) {
    return Remove(K::DontDestoryInventory(Level(level)), item);
}

// Searches from chapter 1 up to and including Max_level and stops at the first one that held the
// item. If chapters 2 and 5 both hold it, this call clears it from 2 and the next one from 5.
bool GameInfoDataManager::useDontDestoryInventory(const std::string& item) {
    for (int c = 1; c <= GameManager::Max_level; ++c)
        if (deleDontDestoryInventory(c, item)) return true;
    return false;
}

// Joins the lists in chapter order and skips empty ones, so no stray commas appear: "a,b", "" and
// "c" give "a,b,c". An item held in two chapters appears twice.
std::string GameInfoDataManager::GetAllDontDestoryInventory() {
    std::string all;
    for (int c = 1; c <= GameManager::Max_level; ++c) {
        const std::string list = GetDontDestoryInventory(c);
        if (list.empty()) continue;
        all = all.empty() ? list : all + "," + list;
    }
    return all;
}

// ------------------------------------------------------------------ helpers

std::string GameInfoDataManager::deleData(const std::string& oldData, const std::string& seleData) {
    std::string out;
    // A separate flag is needed because out can still be empty after an empty first part; testing
    // out.empty() would then lose that part's comma.
    bool first = true;
    for (const auto& part : Split(oldData)) {
        // Compares whole entries, so removing "key" leaves "key2" in place.
        if (part == seleData) continue;
        if (!first) out += ",";
        out += part;
        first = false;
    }
    return out;
}

// An unknown type gives nullopt, but a missing key gives 0 or an empty string and looks like a
// stored value.
std::optional<GameInfoDataManager::DataValue> GameInfoDataManager::GetDataByKey(const std::string& key,
                                                                                const std::string& type) {
    if (type == "int") return DataValue(Prefs::GetInt(key, 0));
    if (type == "string") return DataValue(Prefs::GetString(key, ""));
    return std::nullopt;
}

// type picks the branch and the variant must hold the matching kind. A mismatch is logged and
// nothing is written; an unknown type is ignored without a message.
void GameInfoDataManager::SaveDataByKey(const std::string& key, const DataValue& value, const std::string& type) {
    if (type == "int") {
        if (const int* v = std::get_if<int>(&value)) Prefs::SetInt(key, *v);
        else Log::Error("GameInfoDataManager: 整数键 " + key + " 的值不是整数");
    } else if (type == "string") {
        if (const std::string* v = std::get_if<std::string>(&value)) Prefs::SetString(key, *v);
        else Log::Error("GameInfoDataManager: 文字键 " + key + " 的值不是文字");
    }
}

// Cuts at the first underscore: "box_3" gives "3", "a_b_3" gives "b_3". Text without one comes
// back whole, and text ending in its only underscore gives an empty string.
std::string GameInfoDataManager::GetItemIndex(const std::string& text) {
    const size_t at = text.find('_');
    return at == std::string::npos ? text : text.substr(at + 1);
}

// ------------------------------------------------------------------ chapter clear

void GameInfoDataManager::deleLevelData(int level) {
    const int L = Level(level);
    // These keys are built from a number and have no name list, so the whole range is gone
    // through.
    for (int i = 1; i <= 21; ++i) Prefs::DeleteKey(K::oldGetItem(L, i));
    Prefs::DeleteKey(PrefKeys::isPassLevel(L));
    Prefs::DeleteKey(K::Inventory(L));
    Prefs::DeleteKey(K::DontDestoryInventory(L));

    // j is the scene number. Only scenes 1 to 5 are cleared, so state stored under a higher scene
    // would stay until this bound is raised.
    for (int j = 1; j <= 5; ++j) {
        for (int k = 1; k <= 21; ++k) {
            Prefs::DeleteKey(K::oldOverGuiZi(L, j, k));
            Prefs::DeleteKey(K::oldGuiZiOpen(L, j, k));
            Prefs::DeleteKey(K::oldOverEvent(L, j, k));
        }
        Prefs::DeleteKey(K::AllCanOpenName(j, L));
        // The list is the only record of which flags exist, so it must be read before its key is
        // deleted below. In the other order the flags would stay behind. Empty parts are skipped,
        // as they name no flag.
        for (const auto& name : Split(Prefs::GetString(K::GuiziState(j, L), "")))
            if (!name.empty()) Prefs::DeleteKey(K::Guizi(L, j, name));
        Prefs::DeleteKey(K::GuiziState(j, L));
        Prefs::DeleteKey(K::AllDontCanOpenName(j, L));
        Prefs::DeleteKey(K::AllShowOBJName(j, L));
        // Same order as above: flags first, then the list that names them.
        for (const auto& item : Split(Prefs::GetString(K::AllPutItemName(j, L), "")))
            if (!item.empty()) Prefs::DeleteKey(K::PutItemState(L, j, item));
        Prefs::DeleteKey(K::AllPutItemName(j, L));
    }

    const std::string taken = Prefs::GetString(K::AllGetItemName(L), "");
    Log::Info(taken);
    for (const auto& item : Split(taken))
        if (!item.empty()) Prefs::DeleteKey(K::GetItemState(L, item));
    Prefs::DeleteKey(K::AllGetItemName(L));

    // With its flag gone, a name reads as the caller's Def again in GetOPState, not as false.
    for (const auto& name : Split(Prefs::GetString(K::allOPState(L), "")))
        if (!name.empty()) Prefs::DeleteKey(K::OP(L, name));
    Prefs::DeleteKey(K::allOPState(L));
}
