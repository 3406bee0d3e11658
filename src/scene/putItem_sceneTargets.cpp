/*
 * Adapts the shared put flows to single scenes by overriding their hooks, while the base classes
 * keep the tap handling and the order of a put. The take-back targets size themselves from their
 * own data before binding. The place targets use Usable to refuse an item, and Restored to rebuild
 * from the shown places whatever is not saved separately. The grinder goes furthest: its put runs
 * on through a timer, with the item's name kept in the save from the tap until the product is
 * handed out.
 */
#include "scene/putItem_sceneTargets.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(putItem_op_canGet_muzhuzi, "putItem_op_canGet_muzhuzi");
ENGINE_COMPONENT(putItem_op_canGet_s10OP, "putItem_op_canGet_s10OP");
ENGINE_COMPONENT(putItem_op_event_s1_zz1, "putItem_op_event_s1_zz1");
ENGINE_COMPONENT(putItem_op_make_lazhu, "putItem_op_make_lazhu");
ENGINE_COMPONENT(putItem_op_put_tu_g2_1_7, "putItem_op_put_tu_g2_1_7");
ENGINE_COMPONENT(putItem_op_yanmoItem, "putItem_op_yanmoItem");
ENGINE_COMPONENT(putItem_op_youhua, "putItem_op_youhua");

namespace {
GuiziLinks& L() { return GuiziLinks::get(); }

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
}  // namespace

// ------------------------------------------------------------------ muzhuzi

void putItem_op_canGet_muzhuzi::Read(engine::Fields& f) {
    putTakeTarget::Read(f);
    f.GetRefs("showItems", showItems);
}

void putItem_op_canGet_muzhuzi::BindTargets() {
    // The count must be set before the base binds, since the base binds itemCount targets. Three
    // entries in useItems give three.
    itemCount = static_cast<int>(putItemCore::Split(useItems).size());
    putTakeTarget::BindTargets();
}

void putItem_op_canGet_muzhuzi::Filled(int k, bool filled) {
    // showItems may be shorter than the list of places; a place without a partner simply shows
    // nothing extra.
    if (k < 0 || k >= static_cast<int>(showItems.size())) return;
    if (engine::Object* o = showItems[k].lock()) o->SetActive(filled);
}

// ------------------------------------------------------------------ s10OP

void putItem_op_canGet_s10OP::Read(engine::Fields& f) {
    putTakeTarget::Read(f);
    f.GetRefs("itemRoots", itemRoots);
    f.GetRefs("click_btn", click_btn);
    f.GetRefs("mask", mask);
}

std::vector<engine::Object*> putItem_op_canGet_s10OP::Places() {
    std::vector<engine::Object*> out;
    // A reference that locks to null still takes its slot, so place i stays at index i.
    for (auto& r : itemRoots) out.push_back(r.lock());
    return out;
}

void putItem_op_canGet_s10OP::BindTargets() {
    itemCount = static_cast<int>(click_btn.size());
    // i is captured by value, so each button keeps its own index. The two-argument Click is the
    // one bound here; the one-argument override does nothing.
    for (int i = 0; i < itemCount; ++i)
        BindTap(click_btn[i].lock(), [this, i](engine::Object* tr) { Click(tr, i); });
    // Taps on a mask go no further.
    for (auto& m : mask) BindTap(m.lock(), [this](engine::Object* tr) { Click1(tr); });
}

void putItem_op_canGet_s10OP::Click(engine::Object*, int index) {
    if (isOver) return;
    useItem(index);
}

// Counts from 0, unlike the base numbering from 1. The buttons set itemCount, so a button beyond
// the end of itemRoots arrives here and is logged.
void putItem_op_canGet_s10OP::useItem(int i) {
    if (i < 0 || i >= static_cast<int>(itemRoots.size())) {
        engine::Log::Error("put target " + object()->Path() + " has no place " + std::to_string(i));
        return;
    }
    UsePlace(itemRoots[i].lock(), i);
}

// ------------------------------------------------------------------ event_s1_zz1

void putItem_op_event_s1_zz1::isPut() {
    // One shown place is enough. Without this a restored target would take a second item, because
    // isOver is otherwise set during a put.
    if (!itemRoot) return;
    for (engine::Object* c : itemRoot->Children())
        if (c->activeSelf()) isOver = true;
}

// isOver is already true here, set by Sounded at the tap, so it cannot tell whether the completion
// has run. No set test is needed either, as one item completes the target.
void putItem_op_event_s1_zz1::op11(int, engine::Object* place) {
    if (place) {
        place->SetActive(true);
        if (animPut) core_.PopIn(place);
    }
    if (animPut)
        core_.CompleteLater(0.3f, [this] { over(0, nullptr); });
    else
        Complete();
}

// ------------------------------------------------------------------ make_lazhu

namespace {
// In counting order; the wax oil goes in three times.
const char* const kFamilies[] = {"g2_s16_gutoufenmo", "g1_s4_yumao", "g2_s16_guoshifenmo", "g2_s16_layou"};
// Runs parallel to kFamilies: family f lights lamp f, so the two arrays must keep the same order
// and length.
const char* const kLamps[] = {"light/1", "light/2", "light/3", "light/4"};
}  // namespace

// Example: g2_s16_guoshifenmo2 becomes g2_s16_guoshifenmo, so with g2_s16_guoshifenmo1 already
// shown the count is 1 and the item is refused. g2_s16_layou is accepted while fewer than three of
// its places are shown.
bool putItem_op_make_lazhu::judgeItemCanUse(const std::string& itemName) {
    std::string family = itemName.empty() ? itemName : itemName.substr(0, itemName.size() - 1);
    engine::Log::Info(family);
    int in = 0;
    if (itemRoot)
        for (engine::Object* c : itemRoot->Children())
            if (c->activeSelf() && Contains(c->name(), family)) ++in;
    return family == "g2_s16_layou" ? in < 3 : in < 1;
}

// Besides testing the set it lights the lamps, which is why Restored calls it and ignores the
// result. Three shown g2_s16_layou places bring count[3] to 3 and light the fourth lamp even while
// other families are missing.
bool putItem_op_make_lazhu::checkIsOk() {
    int count[4] = {0, 0, 0, 0};
    if (itemRoot) {
        for (engine::Object* c : itemRoot->Children()) {
            if (!c->activeSelf()) continue;
            for (int f = 0; f < 4; ++f) {
                if (!Contains(c->name(), kFamilies[f])) continue;
                ++count[f];
                // Lamps only ever go on.
                if (count[f] == (f == 3 ? 3 : 1))
                    if (engine::Object* lamp = object()->FindChild(kLamps[f])) lamp->SetActive(true);
                break;
            }
        }
    }
    return count[0] == 1 && count[1] == 1 && count[2] == 1 && count[3] == 3;
}

// ------------------------------------------------------------------ put_tu_g2_1_7

void putItem_op_put_tu_g2_1_7::Read(engine::Fields& f) {
    putPlaceTarget::Read(f);
    f.GetRef("放没有称过到时候激活物体", 放没有称过到时候激活物体);
}

void putItem_op_put_tu_g2_1_7::Click(engine::Object* tr) {
    // The base makes its own checks, but the ash branch below returns before reaching it, so the
    // tap has to be tested here too.
    if (isOver || !tr || tr != click_btn.lock()) return;
    // Fits takes only g2_xiangluhui14g, so the unweighed item has to be caught before the base
    // judges it.
    if (putItemCore::SelectedName() == "g2_xiangluhui") {
        // Unweighed ash: the bowl gives way to what tells the player so.
        if (放没有称过到时候激活物体) 放没有称过到时候激活物体->SetActive(true);
        object()->SetActive(false);
        return;
    }
    putPlaceTarget::Click(tr);
}

// ------------------------------------------------------------------ yanmoItem

void putItem_op_yanmoItem::Read(engine::Fields& f) {
    putPlaceTarget::Read(f);
    f.GetRef("OPAnim", OPAnim);
    f.Get("opTime", opTime);
}

// Names are compared whole and the digits do not carry over: g1_s11_maogutou gives
// g2_s16_gutoufenmo1, while g1_s11_maogutou1 gives g2_s16_gutoufenmo2. A new entry here also makes
// Usable accept that item.
std::string putItem_op_yanmoItem::getItemName(const std::string& ground) {
    if (ground == "g2_s16_guoshi 1") return "g2_s16_guoshifenmo1";
    if (ground == "g2_s16_guoshi 2") return "g2_s16_guoshifenmo2";
    if (ground == "g1_s11_maogutou") return "g2_s16_gutoufenmo1";
    if (ground == "g1_s11_maogutou1") return "g2_s16_gutoufenmo2";
    return "";
}

// Without a saveOpenInfoKey the object's path tells grinders apart, so a changed path no longer
// finds a grind saved under the old one.
std::string putItem_op_yanmoItem::GrindingKey() const {
    return "yanmo_grinding_" + (saveOpenInfoKey.empty() ? object()->Path() : saveOpenInfoKey);
}

bool putItem_op_yanmoItem::Usable(const std::string& name) {
    if (!getItemName(name).empty()) return true;
    // It would grind into nothing: leave the item as it is.
    engine::Log::Error("grinder " + object()->Path() + " cannot grind " + name);
    return false;
}

// The item is not used up here; onTimer does that when the grind ends.
void putItem_op_yanmoItem::Put(engine::Object* slot, const std::string& name, engine::Object* place,
                               const std::string& key) {
    // The grind is part of the put from the tap on: one cut short goes on at the next visit.
    SetOtherInfo(GrindingKey(), name);
    if (putFlyAnim) {
        core_.MarkPending();
        core_.Fly(slot, click_btn.lock(), place, [this, name](engine::Object* p) {
            op11(0, p);
            StartGrinding(name);
        });
    } else {
        ShowPlace(place);
        StartGrinding(name);
    }
    L().ChangePutItemState(key, LevelInGame, sceneInGame, true);
}

// The time already spent is not saved: a resumed grind runs the full opTime again.
void putItem_op_yanmoItem::Restored() {
    std::string grinding = GetOtherInfo(GrindingKey(), "");
    if (grinding.empty()) return;
    if (engine::Object* place = itemRoot ? itemRoot->FindChild(grinding) : nullptr) place->SetActive(true);
    StartGrinding(grinding);
}

// The button is hidden for the length of the grind, so no second item can replace opitemName
// through it.
void putItem_op_yanmoItem::StartGrinding(const std::string& item) {
    if (OPAnim) OPAnim->SetActive(true);
    if (click_btn) click_btn->SetActive(false);
    opitemName = item;
    // 0 means no timer is running. Deleting an earlier one leaves a single timer that can finish
    // the grind.
    if (timeID != 0) delTimer(timeID);
    timeID = addTimer(opTime, 0, 0);
}

void putItem_op_yanmoItem::onTimer(int timerHandle, int) {
    // Only the grind's own timer may hand out the product; another handle, or a call after timeID
    // was reset, is ignored.
    if (timerHandle != timeID || timeID == 0) return;
    timeID = 0;
    if (click_btn) click_btn->SetActive(true);
    if (OPAnim) OPAnim->SetActive(false);
    L().useItem(opitemName, true);
    std::string product = getItemName(opitemName);
    // The product's source object is found by name: g1_s11_maogutou looks for
    // getItem/g2_s16_gutoufenmo1.
    L().getItem(object()->FindChild("getItem/" + product), product, 1);
    std::string list = GetOtherInfo("useItem_yanmo_", "");
    if (!Contains(list, opitemName)) {
        list = list.empty() ? opitemName : list + "," + opitemName;
        SetOtherInfo("useItem_yanmo_", list);
    }
    // The saved list is tested, not just this item, so the order of grinding does not matter.
    // Either g2_s16_guoshi item together with g1_s11_maogutou1 is enough.
    if ((Contains(list, "g2_s16_guoshi 1") || Contains(list, "g2_s16_guoshi 2")) &&
        Contains(list, "g1_s11_maogutou1"))
        L().changeCurPage(91);
    // This ends the put; with the name left in place, Restored would grind the same item again.
    SetOtherInfo(GrindingKey(), "");
}
