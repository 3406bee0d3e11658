/*
 * Takes scene items into the bar and reacts to what the player holds, with every state and
 * inventory call going through the GuiziLinks table. GetItem_op::Start ties numbered slots to
 * child objects, hides those already flagged as taken and binds taps; a tap or an automatic take
 * then runs Click, which uses Take and afterwards check to see whether an active slot is left. The
 * taken flag is stored per level under the item name plus keyAdd, so it outlives the object. The
 * small components at the end do their work in Start, except checkHaveItem and checkItem, which
 * decide again on each enabling.
 */
#include "scene/GetItem_op.h"

#include <sstream>

#include "core/PrefKeys.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(GetItem_op, "GetItem_op");
ENGINE_COMPONENT(GetItemopMore, "GetItemopMore");
ENGINE_COMPONENT(GetItem_op_s11_youqi, "GetItem_op_s11_youqi");
ENGINE_COMPONENT(ChangeOtherItemState, "ChangeOtherItemState");
ENGINE_COMPONENT(addItemByLoad, "addItemByLoad");
ENGINE_COMPONENT(GetZLPItem, "GetZLPItem");
ENGINE_COMPONENT(judgeHasCLPItem, "judgeHasCLPItem");
ENGINE_COMPONENT(checkHaveItem, "checkHaveItem");
ENGINE_COMPONENT(checkItem, "checkItem");

namespace {
// Fetched anew for each call, so a link replaced later through GuiziLinks::get() or Reset takes
// effect here at once.
GuiziLinks& L() { return GuiziLinks::get(); }
}  // namespace

// ------------------------------------------------------------------ GetItem_op

void GetItem_op::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("IsButtonClick", IsButtonClick);
    f.Get("GetItemName", GetItemName);
    f.Get("keyAdd", keyAdd);
    f.GetRefs("items", items);
    f.GetRefs("showItemGets", showItemGets);
    f.Get("itemCount", itemCount);
    f.Get("itemPathInscene", itemPathInscene);
    f.Get("UseTimes", UseTimes);
    if (const auto* raw = f.Raw("AotoGetItems")) {
        if (raw->is_array()) {
            // An entry that is not a boolean is kept as false instead of being skipped, so later
            // entries stay lined up with their slots.
            for (const auto& v : *raw) AotoGetItems.push_back(v.is_boolean() && v.get<bool>());
        } else {
            f.Error("AotoGetItems", "expected a list of true or false");
        }
    }
}

bool GetItem_op::TakenFlag(int i) const { return L().GetGetItemState(GetItemName[i] + keyAdd, LevelInGame); }

void GetItem_op::Start() {
    if (GetItemName.empty())
        engine::Log::Info("请设置道具名字");
    else
        itemCount = static_cast<int>(GetItemName.size());
    // A non-empty name list has just overridden the itemCount read from the data. The clamp keeps
    // a negative count from turning into a huge size_t. The lists below only grow, so indexing
    // them up to itemCount is in range and longer lists keep their extra entries.
    size_t n = static_cast<size_t>(std::max(0, itemCount));
    if (items.size() < n) items.resize(n);
    if (showItemGets.size() < n) showItemGets.resize(n);
    if (UseTimes.size() < n) UseTimes.resize(n, 0);
    if (AotoGetItems.size() < n) AotoGetItems.resize(n, false);
    if (GetItemName.size() < n) GetItemName.resize(n);
    for (int i = 0; i < itemCount; ++i) {
        // Zero stands for "not set" and becomes one use.
        if (UseTimes[i] == 0) UseTimes[i] = 1;
        // Child names count from 1 while slots count from 0: slot 0 looks for "item1" and
        // "itemGet1". A reference already set in the data wins over the search.
        if (!items[i]) items[i] = object()->FindChild("item" + std::to_string(i + 1));
        if (engine::Object* item = items[i].lock()) {
            if (TakenFlag(i))
                item->SetActive(false);
            else
                BindTap(item, [this, i](engine::Object* tr) { Click(tr, {std::any(i)}); }, IsButtonClick);
        } else {
            engine::Log::Info("请添加--items" + std::to_string(i + 1));
        }
        if (!showItemGets[i]) showItemGets[i] = object()->FindChild("itemGet" + std::to_string(i + 1));
        if (engine::Object* g = showItemGets[i].lock())
            g->SetActive(false);
        else
            engine::Log::Info("请添加--showItemGets" + std::to_string(i + 1));
        if (GetItemName[i].empty()) engine::Log::Info("第" + std::to_string(i) + "个道具名字没有设置");
    }
    // Automatic takes once every slot is found: a take tests all the others for
    // the completion, and a slot not filled yet would count as taken.
    for (int i = 0; i < itemCount; ++i) {
        engine::Object* item = items[i].lock();
        // A hidden object is normally skipped, because the loop above hides slots taken earlier
        // and they must not be given twice. AutoTakeAlways lifts that test, and with it the need
        // for an object. Click is virtual, so a subclass's version runs here.
        if (AotoGetItems[i] && (AutoTakeAlways() || (item && item->activeSelf()))) Click(nullptr, {std::any(i)});
    }
}

// Needs i within 0 to itemCount - 1. The slot object may be missing; the item is still given and
// flagged.
void GetItem_op::Take(int i) {
    if (engine::Object* item = items[i].lock()) item->SetActive(false);
    L().getItem(showItemGets[i].lock(), GetItemName[i], UseTimes[i]);
    L().ChangeGetItemState(GetItemName[i] + keyAdd, LevelInGame, true);
}

void GetItem_op::Click(engine::Object*, const std::vector<std::any>& obj) {
    // any_cast needs the exact type, so an index passed as size_t or any type other than int is
    // ignored here.
    if (obj.empty() || obj[0].type() != typeid(int)) return;
    int i = std::any_cast<int>(obj[0]);
    if (i < 0 || i >= itemCount) return;
    Take(i);
    // Must follow Take, which hides the object: check would otherwise still see this slot as
    // active and never finish on the last item.
    check(GetItemName[i]);
    if (!itemPathInscene.empty()) chengeSceneOBJState(itemPathInscene + GetItemName[i] + keyAdd, false);
}

// Judges by the objects, not by the stored flags, so a slot without an object counts as gone. With
// three slots and one still active it returns; once that one is hidden it reaches heid().
void GetItem_op::check(const std::string&) {
    for (auto& ref : items)
        if (engine::Object* o = ref.lock(); o && o->activeSelf()) return;
    heid();
}

void GetItem_op::heid() { OtherCheck(); }

// ------------------------------------------------------------------ GetItemopMore

void GetItemopMore::Start() {
    GetItem_op::Start();
    for (int i = 0; i < itemCount; ++i) {
        engine::Object* item = items[i].lock();
        if (!item || !item->activeSelf()) continue;
        int count = L().GetItemCount(GetItemName[i]);
        if (count > 0) continue;
        engine::Log::Info(std::to_string(count));
        Take(i);
        if (!itemPathInscene.empty()) chengeSceneOBJState(itemPathInscene + GetItemName[i] + keyAdd, false);
        onOpen();
        break;
    }
}

// ------------------------------------------------------------------ GetItem_op_s11_youqi

void GetItem_op_s11_youqi::Start() {
    GetItem_op::Start();
    isInit = true;
}

// Until Start has run, the lists may be shorter than itemCount, so the isInit test leaves the
// first automatic take to the base Start. Each later enabling takes the marked slots again,
// whatever their taken flag says.
void GetItem_op_s11_youqi::OnEnable() {
    baseGuizi::OnEnable();
    if (!isInit) return;
    for (int i = 0; i < itemCount; ++i)
        if (AotoGetItems[i]) Click(nullptr, {std::any(i)});
}

// Unlike the base version, this opens after every single take and does not look at the remaining
// slots.
void GetItem_op_s11_youqi::Click(engine::Object*, const std::vector<std::any>& obj) {
    if (obj.empty() || obj[0].type() != typeid(int)) return;
    int i = std::any_cast<int>(obj[0]);
    if (i < 0 || i >= itemCount) return;
    Take(i);
    onOpen();
    if (!itemPathInscene.empty()) chengeSceneOBJState(itemPathInscene + GetItemName[i] + keyAdd, false);
}

// ------------------------------------------------------------------ small item ops

void ChangeOtherItemState::Read(engine::Fields& f) {
    f.Get("itemName", itemName);
    f.Get("GameId", GameId);
}

// Writes the flag that GetItem_op reads in TakenFlag. To match a pick-up, itemName has to include
// that pick-up's keyAdd and GameId has to equal its level. The pick-up reads the flag in its
// Start, so one that has already started is not hidden by this.
void ChangeOtherItemState::Start() { L().ChangeGetItemState(itemName, GameId, true); }

void addItemByLoad::Read(engine::Fields& f) { f.Get("st1", st1); }

void addItemByLoad::Start() {
    std::stringstream ss(st1);
    std::string name;
    // Empty parts are dropped but spaces are kept: "a,,b" adds a and b, while "a, b" adds "a" and
    // " b".
    while (std::getline(ss, name, ','))
        if (!name.empty()) L().initAddItem(name);
}

void GetZLPItem::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("clpName", clpName);
}

void GetZLPItem::Start() {
    L().showCLP(clpName);
    onOpen();
}

void judgeHasCLPItem::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("clpName", clpName);
    f.GetRefs("没有的时候激活", 没有的时候激活);
    f.GetRefs("有的时候激活", 有的时候激活);
}

void judgeHasCLPItem::Start() {
    bool has = engine::Prefs::GetString(PrefKeys::allclpItems, "").find(clpName) != std::string::npos;
    // Replaces the whole list, so entries it held before are gone by the time onOpen runs.
    完成后要打开的物体列表 = has ? 有的时候激活 : 没有的时候激活;
    onOpen();
}

void checkHaveItem::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("ItemName", ItemName);
}

// Completes when holding the item matches the wanted answer: with true, a count of 2 opens and 0
// hides; with false it is the reverse. When hiding, the closed state is also stored, provided
// there is a key to store it under.
void checkHaveItem::Decide(bool completeWhenHeld) {
    bool held = L().GetItemCount(ItemName) > 0;
    if (held == completeWhenHeld) {
        onOpen();
        return;
    }
    object()->SetActive(false);
    if (!saveOpenInfoKey.empty()) L().ChangeOPState(saveOpenInfoKey, LevelInGame, sceneInGame, false);
}

void checkHaveItem::OnEnable() {
    baseGuizi::OnEnable();
    Decide(true);
}

// Calls the baseGuizi version on purpose of order: going through checkHaveItem::OnEnable would run
// Decide(true) before the opposite test here.
void checkItem::OnEnable() {
    baseGuizi::OnEnable();
    Decide(false);
}
