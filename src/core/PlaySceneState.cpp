/*
 * Gives the play scene one set of state functions with two implementations, chosen at compile
 * time. With the SQLManager header present, each call is forwarded to the facade object. Otherwise
 * states live in one process-wide Memory: a map of text values under composed keys, and a vector
 * of inventory records tied to a chapter. In that branch an absent key reads as "-1", which the
 * int, flag and list readers each turn into their own kind of "nothing saved".
 */
#include "core/PlaySceneState.h"

#include <sstream>

#include "core/GameManager.h"

#if __has_include("core/SQLManager.h")
#include "core/SQLManager.h"
// The test looks only for the header, so a build that can see it must also link the facade's
// implementation.
#define PLAYSTATE_HAS_FACADE 1
#else
#include <map>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#define PLAYSTATE_HAS_FACADE 0
#endif

namespace playstate {

// Empty parts vanish, so "3,,5," gives {"3", "5"}. An empty text needs no test of its own because
// getline then fails at once.
std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> out;
    if (list == "-1") return out;
    std::stringstream ss(list);
    std::string part;
    while (std::getline(ss, part, ','))
        if (!part.empty()) out.push_back(part);
    return out;
}

#if PLAYSTATE_HAS_FACADE

std::vector<std::string> Inventory() { return SQLManager::GetInstance()->GetInventory(); }
// The item is filed under the chapter current at the time of the call.
void AddItem(const std::string& name, int times) {
    SQLManager::GetInstance()->AddItem(name, GameManager::cur_level, times);
}
bool UseItem(const std::string& name) { return SQLManager::GetInstance()->UseItem(name); }
int ItemCount(const std::string& name) { return SQLManager::GetInstance()->GetItemCount(name); }
int GuiZiState(const std::string& g, int level, int scene) {
    return SQLManager::GetInstance()->GetGuiZiState(g, level, scene);
}
void ChangeGuiZiState(int g, int level, int scene, bool open) {
    SQLManager::GetInstance()->ChangeGuiZiState(g, level, scene, open);
}
bool ItemTaken(const std::string& name, int level) { return SQLManager::GetInstance()->GetGetItemState(name, level); }
void SetItemTaken(const std::string& name, int level) {
    SQLManager::GetInstance()->ChangeGetItemState(name, level, true);
}
int OverGuiZi(int level, int scene, int index) { return SQLManager::GetInstance()->GetOverGuiZi(level, scene, index); }
void SaveOverGuiZi(int level, int scene, int index, int value) {
    SQLManager::GetInstance()->SaveOverGuiZi(level, scene, index, value);
}
std::string CanOpenList(int level, int scene) { return SQLManager::GetInstance()->GetAllCanOpenName(level, scene); }
std::string DontCanOpenList(int level, int scene) {
    return SQLManager::GetInstance()->GetAllDontCanOpenName(level, scene);
}
// Here scene comes before level, the reverse of the list getters. Both are ints, so the compiler
// accepts swapped arguments silently.
void AddCanOpen(const std::string& n, int scene, int level) { SQLManager::GetInstance()->addCanOpenName(n, scene, level); }
void AddDontCanOpen(const std::string& n, int scene, int level) {
    SQLManager::GetInstance()->addDontCanOpenName(n, scene, level);
}

#else

// Until the state facade is part of the build the play scene keeps its state in
// memory for the run, with the facade's read defaults.
namespace {
struct Held {
    std::string name;
    int level;
    int times;
};
struct Memory {
    std::vector<Held> inventory;
    std::map<std::string, std::string> values;
};
// Both statics are set up on the first call, so the reset hook and the warning happen once per
// process. A reset assigns a fresh Memory to the same object: references to the map itself stay
// valid, but iterators and references to its elements do not.
Memory& mem() {
    static Memory m;
    static bool registered = [] {
        engine::Engine::OnReset([] { m = Memory{}; });
        engine::Log::Warning("状态存储未接入，场景状态只保存在内存中");
        return true;
    }();
    (void)registered;
    return m;
}
// Key(4, 11, "_OverGuiZi", 2) gives "L411_OverGuiZi2". Readers and writers must pass the same
// family text and index to meet at one entry.
std::string Key(int level, int scene, const std::string& family, int index) {
    return "L" + std::to_string(level) + std::to_string(scene) + family + std::to_string(index);
}
// A list that was emptied is stored as "" and comes back as "", while "-1" marks a key that was
// never written.
std::string Read(const std::string& key) {
    auto it = mem().values.find(key);
    return it == mem().values.end() ? "-1" : it->second;
}
// stoi throws on empty, non-numeric or out-of-range text, and each of these ends as -1, the same
// result as a missing key.
int ReadInt(const std::string& key) {
    try {
        return std::stoi(Read(key));
    } catch (...) {
        return -1;
    }
}
// Moves n from the list at other to the list at key. With other "3,5,7", key "2" and n "5", they
// become "3,7" and "2,5".
void AddTo(const std::string& key, const std::string& other, const std::string& n) {
    auto& vals = mem().values;
    std::string out;
    for (auto& p : SplitList(Read(other)))
        if (p != n) out += (out.empty() ? "" : ",") + p;
    // Without this check a list that was never saved would be created as "" and stop reading as
    // "-1".
    if (vals.count(other)) vals[other] = out;
    auto parts = SplitList(Read(key));
    // A name already listed is not added twice; its removal from the other list has been done by
    // now.
    for (auto& p : parts)
        if (p == n) return;
    std::string list = Read(key);
    vals[key] = (list == "-1" || list.empty()) ? n : list + "," + n;
}
}  // namespace

std::vector<std::string> Inventory() {
    std::vector<std::string> out;
    for (auto& h : mem().inventory)
        if (h.level == GameManager::cur_level) out.push_back(h.name);
    return out;
}
// Adding a name already held makes a second record instead of raising the first one's times.
// Inventory then lists the name twice, while UseItem and ItemCount stop at the first match.
void AddItem(const std::string& name, int times) { mem().inventory.push_back({name, GameManager::cur_level, times}); }
bool UseItem(const std::string& name) {
    auto& inv = mem().inventory;
    for (auto it = inv.begin(); it != inv.end(); ++it) {
        if (it->name != name || it->level != GameManager::cur_level) continue;
        // An item added with times 2 drops to 1 and returns false on the first use; the second use
        // reaches 0, erases the record and returns true.
        if (--it->times <= 0) {
            // erase invalidates the iterator, so the loop must be left right after it.
            inv.erase(it);
            return true;
        }
        return false;
    }
    return true;
}
int ItemCount(const std::string& name) {
    for (auto& h : mem().inventory)
        if (h.name == name && h.level == GameManager::cur_level) return h.times;
    return 0;
}
int GuiZiState(const std::string& g, int level, int scene) { return ReadInt(Key(level, scene, "_GuiZiState_" + g, 0)); }
// The number becomes decimal text, so writing 3 is read back by GuiZiState with "3", but not with
// "03".
void ChangeGuiZiState(int g, int level, int scene, bool open) {
    mem().values[Key(level, scene, "_GuiZiState_" + std::to_string(g), 0)] = open ? "1" : "0";
}
// Scene and index are fixed at 0, which makes a taken item a fact of the whole chapter. A missing
// entry is not "1" and so counts as not taken.
bool ItemTaken(const std::string& name, int level) { return Read(Key(level, 0, "_GetItemState_" + name, 0)) == "1"; }
void SetItemTaken(const std::string& name, int level) { mem().values[Key(level, 0, "_GetItemState_" + name, 0)] = "1"; }
int OverGuiZi(int level, int scene, int index) { return ReadInt(Key(level, scene, "_OverGuiZi", index)); }
void SaveOverGuiZi(int level, int scene, int index, int value) {
    mem().values[Key(level, scene, "_OverGuiZi", index)] = std::to_string(value);
}
std::string CanOpenList(int level, int scene) { return Read(Key(level, scene, "AllCanOpenName", 0)); }
std::string DontCanOpenList(int level, int scene) { return Read(Key(level, scene, "AllDontCanOpenName", 0)); }
void AddCanOpen(const std::string& n, int scene, int level) {
    AddTo(Key(level, scene, "AllCanOpenName", 0), Key(level, scene, "AllDontCanOpenName", 0), n);
}
void AddDontCanOpen(const std::string& n, int scene, int level) {
    AddTo(Key(level, scene, "AllDontCanOpenName", 0), Key(level, scene, "AllCanOpenName", 0), n);
}

#endif

}  // namespace playstate
