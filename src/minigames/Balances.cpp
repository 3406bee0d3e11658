/*
 * Runs two balance puzzles driven by messages and pointer taps. In TianPing scoops and weights
 * change two sums, and BeamUpdate turns the beam and calls Check, which trades the powder once
 * both sums equal its amount. In BalanceController a tap on a WeightScript picks a tray index,
 * PutWeight and PutItem change the pan sums, and the setters start a tilt just when the heavier
 * side changes. Puts are refused until the tilt ends, and its completion callback tests for the
 * win. Pans, tray, marks and reward are found by child position, so the object tree must keep its
 * order.
 */
#include "minigames/Balances.h"

#include <algorithm>

#include "minigames/PieceHelpers.h"
#include "minigames/miniGameFrame.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/EventSystem.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(TianPing, "TianPing");
ENGINE_COMPONENT(BalanceController, "BalanceController");
ENGINE_COMPONENT(WeightScript, "WeightScript");

using engine::Object;

namespace {

GuiziLinks& L() { return GuiziLinks::get(); }

struct Powder {
    const char* item;
    float r, g, b;
    int amount;
    const char* measured;
};
// The amounts have to be reachable with the weights 1, 2, 3 and 3: 9 takes all four, 6 takes 3 and
// 3 or 1, 2 and 3. The row order matches item1 to item4 in Check.
constexpr Powder kPowders[4] = {
    {"s1_fmh", 0.7f, 0.25f, 0.25f, 9, "s1_fmh1"},
    {"s1_fmhei", 0.1f, 0.1f, 0.1f, 6, "s1_fmhei1"},
    {"s1_fmhuang", 0.66f, 0.5f, 0.2f, 9, "s1_fmhuang1"},
    {"s1_fmq", 0.42f, 0.6f, 0.7f, 6, "s1_fmq1"},
};

int PowderIndex(const std::string& item) {
    for (int i = 0; i < 4; ++i)
        if (item == kPowders[i].item) return i;
    return -1;
}

Object* At(const std::vector<engine::Ref<Object>>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i].lock() : nullptr;
}

Object* ChildAt(Object* o, int i) { return o && i >= 0 && i < o->childCount() ? o->GetChild(i) : nullptr; }

[[maybe_unused]] const bool kReset = [] {
    // The index is static and outlives an Engine, so a new run has to clear it.
    engine::Engine::OnReset([] { WeightScript::SelectedWeightIndex = 0; });
    return true;
}();

}  // namespace

// ------------------------------------------------------------------ TianPing

int TianPing::WeightOf(int g) {
    switch (g) {
        case 1: return 1;
        case 2: return 2;
        case 3:
        case 4: return 3;
        default: return 0;
    }
}

void TianPing::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("fmgtras", fmgtras);
    f.GetRef("pg", pg);
    f.GetRefs("fmaBtns", fmaBtns);
    f.GetRefs("fmaBackBtns", fmaBackBtns);
    f.GetRef("item1", item1);
    f.GetRef("item2", item2);
    f.GetRef("item3", item3);
    f.GetRef("item4", item4);
}

void TianPing::Awake() {
    baseGuizi::Awake();
    OnMessage("FmClick", [this] { FmClick(); });
    auto weight = [this](void (TianPing::*fn)(int)) {
        return [this, fn](const std::any& a) {
            if (auto g = pieces::IntArg(a)) (this->*fn)(*g);
            else engine::Log::Warning("TianPing: a weight button needs its weight number");
        };
    };
    OnMessage("FaMaClick", weight(&TianPing::FaMaClick));
    OnMessage("FaMaBackClick", weight(&TianPing::FaMaBackClick));
}

void TianPing::OnEnable() {
    baseGuizi::OnEnable();
    Reset();
}

void TianPing::ShowHeap(int level, bool shown) {
    if (level <= 0) return;
    // Levels count from 1 and the list from 0. Above 10 the last picture stands for every level:
    // 12 gives index 9.
    pieces::SetActive(At(fmgtras, std::min(level, 10) - 1), shown);
}

void TianPing::Reset() {
    selFmName.clear();
    ShowHeap(p1g, false);
    p1g = 0;
    p2g = 0;
    for (auto& r : fmaBtns) pieces::SetActive(r.lock(), true);
    for (auto& r : fmaBackBtns) pieces::SetActive(r.lock(), false);
    BeamUpdate();
}

void TianPing::BeamUpdate() {
    // One degree per unit of difference; the heavier side goes down.
    if (pg) engine::tween::RotateTo(pg, static_cast<float>(p1g - p2g), 0.5f);
    Check();
}

void TianPing::FmClick() {
    std::string sel = pieces::SelectedItem();
    if (sel.empty()) return;
    // The first scoop fixes the powder: the heaps take its colour, and another powder is ignored
    // until Reset clears the name.
    if (selFmName.empty()) {
        int i = PowderIndex(sel);
        if (i < 0) return;
        for (auto& r : fmgtras)
            if (Object* h = r.lock(); h && L().setPictureColor)
                L().setPictureColor(h, kPowders[i].r, kPowders[i].g, kPowders[i].b, 1);
        engine::Log::Info(sel);
        selFmName = sel;
        p1g = 1;
        ShowHeap(1, true);
        return;
    }
    if (sel != selFmName) return;
    int old = p1g++;
    // Past ten the last picture stays: the one hidden is the ninth.
    ShowHeap(p1g >= 11 ? 9 : old, false);
    ShowHeap(p1g, true);
    BeamUpdate();
}

void TianPing::FaMaClick(int g) {
    if (g < 1 || g > 4) return;
    p2g += WeightOf(g);
    pieces::SetActive(At(fmaBtns, g - 1), false);
    pieces::SetActive(At(fmaBackBtns, g - 1), true);
    BeamUpdate();
}

void TianPing::FaMaBackClick(int g) {
    if (g < 1 || g > 4) return;
    p2g -= WeightOf(g);
    pieces::SetActive(At(fmaBtns, g - 1), true);
    pieces::SetActive(At(fmaBackBtns, g - 1), false);
    BeamUpdate();
}

void TianPing::Check() {
    int i = PowderIndex(selFmName);
    if (i < 0) return;
    const Powder& p = kPowders[i];
    // Both sums must hit the amount: 5 against 5 levels the beam but gives nothing. A scoop cannot
    // be taken back, so after going past the amount the panel has to be shown again to start over.
    if (p1g != p.amount || p2g != p.amount) return;
    const engine::Ref<Object>* anchors[4] = {&item1, &item2, &item3, &item4};
    if (L().getItem) L().getItem(anchors[i]->lock(), p.measured, 1);
    if (L().useItem) L().useItem(p.item, true);
    // Reset calls Check again through BeamUpdate; that nested call ends at once because the powder
    // name is cleared first.
    Reset();
}

// ------------------------------------------------------------------ BalanceController

int BalanceController::WeightAt(int index) {
    return index >= 0 && index < static_cast<int>(kWeights.size()) ? kWeights[index] : 0;
}

void BalanceController::Read(engine::Fields& f) {
    f.Get("PutItemName", PutItemName);
    f.GetRef("item", item);
    f.GetRef("addItemClick", addItemClick);
    f.GetRef("weightsOnLeft", weightsOnLeft);
    f.GetRef("weightsOnRight", weightsOnRight);
    f.GetRef("returnBtn", returnBtn);
}

void BalanceController::Awake() {
    OnMessage("PutWeight", [this](const std::any& a) {
        if (auto left = pieces::BoolArg(a)) PutWeight(*left);
        else engine::Log::Warning("BalanceController: PutWeight needs true (left pan) or false");
    });
    OnMessage("PutItem", [this] { PutItem(); });
    OnMessage("RemoveItem", [this] { RemoveItem(); });
}

// The lookups rely on fixed child positions: 0 is the beam with the two pans, 1 the tray, 2 the
// reward. Child 0 of a pan is its drop marker, and child 0 of a tray weight its mark. Reordering
// children makes these return the wrong object.
Object* BalanceController::Child(int i) const { return ChildAt(object(), i); }
Object* BalanceController::Pan(int i) const { return ChildAt(Beam(), i); }
Object* BalanceController::DropMarker(int pan) const { return ChildAt(Pan(pan), 0); }
Object* BalanceController::TrayWeight(int i) const { return ChildAt(Child(1), i); }
Object* BalanceController::MarkOf(int i) const { return ChildAt(TrayWeight(i), 0); }

BalanceController::Tilt BalanceController::Compare(int l, int r) {
    return l == r ? Tilt::Level : (l > r ? Tilt::Left : Tilt::Right);
}

// Stores the sum, then tilts if the heavier side changed. Going from 35 against 0 to 70 against 0
// the left stays heavier, so nothing moves and the next put is not blocked.
void BalanceController::SetLeftWeight(int v) {
    Tilt before = Compare(leftWeight, rightWeight);
    leftWeight = v;
    if (Tilt after = Compare(leftWeight, rightWeight); after != before) TiltTo(after);
}

void BalanceController::SetRightWeight(int v) {
    Tilt before = Compare(leftWeight, rightWeight);
    rightWeight = v;
    if (Tilt after = Compare(leftWeight, rightWeight); after != before) TiltTo(after);
}

// Starts the tilt and holds isRotating, which makes PutWeight, PutItem and RemoveItem return
// early, until the beam's tween ends.
void BalanceController::TiltTo(Tilt t) {
    pieces::SetActive(returnBtn.lock(), false);
    isRotating = true;
    float beam = t == Tilt::Level ? 0.f : (t == Tilt::Left ? 10.f : -10.f);
    using engine::tween::Ease;
    // The pans hang under the beam, so turning them by the opposite angle keeps them upright: beam
    // at 10, pans at -10.
    for (int p = 0; p < 2; ++p)
        if (Object* pan = Pan(p)) engine::tween::RotateLocal(pan, -beam, 0.7f)->SetEase(Ease::OutCirc);
    Object* b = Beam();
    if (!b) {
        isRotating = false;
        return;
    }
    engine::tween::RotateLocal(b, beam, 0.7f)->SetEase(Ease::OutCirc)->OnComplete([this, t, life = gameObject()] {
        // The balance may be destroyed during the 0.7 seconds, and then none of its fields may be
        // touched.
        if (!life) return;
        // Cleared before Success, whose RemoveItem would otherwise return at once.
        isRotating = false;
        if (t == Tilt::Level) {
            // 140 is four uses of the item at 35 each. The tray can match it with 115 and 25.
            if (HasItem && leftWeight == 140) Success();
            pieces::SetActive(returnBtn.lock(), true);
        } else if (t == Tilt::Right) {
            pieces::SetActive(returnBtn.lock(), true);
        }
    });
}

void BalanceController::SelectWeight(int index) {
    pieces::SetActive(MarkOf(WeightScript::SelectedWeightIndex), false);
    WeightScript::SelectedWeightIndex = index;
    pieces::SetActive(MarkOf(index), true);
    pieces::SetActive(DropMarker(1), true);
    // PutWeight refuses the left pan once the item lies there, so that pan's marker is not
    // offered.
    if (!HasItem) pieces::SetActive(DropMarker(0), true);
    pieces::SetActive(Child(4), false);
}

void BalanceController::PutWeight(bool left) {
    if (isRotating) return;
    int idx = WeightScript::SelectedWeightIndex;
    int w = WeightAt(idx);
    // Each weight exists once: one already on a pan is not put again.
    if (pieces::Shown(ChildAt(weightsOnLeft.lock(), idx)) || pieces::Shown(ChildAt(weightsOnRight.lock(), idx))) {
        engine::Log::Info("BalanceController: weight " + std::to_string(idx) + " is already on a pan");
        return;
    }
    if (left) {
        if (HasItem) return;
        pieces::SetActive(ChildAt(weightsOnLeft.lock(), idx), true);
        SetLeftWeight(LeftWeight() + w);
        leftHasWeight = true;
        // Hiding the item's click area keeps item and weights from sharing the left pan.
        // leftHasWeight upholds this until RemoveItem, as the right branch shows the area again
        // just when it is false.
        pieces::SetActive(addItemClick.lock(), false);
    } else {
        if (!leftHasWeight) pieces::SetActive(addItemClick.lock(), true);
        pieces::SetActive(ChildAt(weightsOnRight.lock(), idx), true);
        SetRightWeight(RightWeight() + w);
    }
    pieces::SetActive(TrayWeight(idx), false);
    pieces::SetActive(MarkOf(idx), false);
}

void BalanceController::PutItem() {
    if (isRotating || pieces::SelectedItem() != PutItemName) return;
    Object* it = item.lock();
    if (!it) return;
    if (!it->activeSelf()) {
        it->SetActive(true);
        HasItem = true;
        SetLeftWeight(LeftWeight() + 35);
        return;
    }
    engine::Vec3 s = it->localScale();
    float dx = s.x - 0.62f, dy = s.y - 0.62f, dz = s.z - 0.62f;
    // Compared with a tolerance because the scale is a float sum. From the 0.2 that RemoveItem
    // sets, seven steps of 0.06 reach 0.62, so with the first use eight uses count, 280 in all.
    if (dx * dx + dy * dy + dz * dz < 1e-10f) return;
    it->SetLocalScale({s.x + 0.06f, s.y + 0.06f, s.z + 0.06f});
    SetLeftWeight(LeftWeight() + 35);
}

void BalanceController::RemoveItem() {
    if (isRotating) return;
    int n = Child(1) ? Child(1)->childCount() : 0;
    for (int i = 0; i < n; ++i) {
        pieces::SetActive(ChildAt(weightsOnLeft.lock(), i), false);
        pieces::SetActive(ChildAt(weightsOnRight.lock(), i), false);
        pieces::SetActive(TrayWeight(i), true);
    }
    pieces::SetActive(DropMarker(0), false);
    pieces::SetActive(DropMarker(1), false);
    pieces::SetActive(MarkOf(WeightScript::SelectedWeightIndex), false);
    pieces::SetActive(addItemClick.lock(), true);
    if (Object* it = item.lock()) {
        it->SetActive(false);
        it->SetLocalScale({0.2f, 0.2f, 0.2f});
    }
    HasItem = false;
    leftHasWeight = false;
    // The sums are zeroed directly, after at most one tilt to level. Through the setters, 60
    // against 35 would first become 0 against 35 and swing right before levelling.
    if (leftWeight != rightWeight) TiltTo(Tilt::Level);
    leftWeight = 0;
    rightWeight = 0;
}

void BalanceController::Success() {
    // The pans are cleared before the reward is pressed. Both sums are equal here, so RemoveItem
    // starts no new tilt.
    RemoveItem();
    if (Object* reward = Child(2)) {
        reward->SetActive(true);
        ui::EventSystem::ExecutePointerEnter(reward);
        ui::EventSystem::ExecutePointerClick(reward);
    }
    if (L().useItem) L().useItem(PutItemName, true);
}

// ------------------------------------------------------------------ WeightScript

int WeightScript::SelectedWeightIndex = 0;

void WeightScript::Awake() {
    OnMessage("PutWeight", [this] { PutWeight(); });
}

void WeightScript::OnPointerClick(ui::PointerEventData&) {
    Object* tray = object()->parent();
    Object* root = tray ? tray->parent() : nullptr;
    auto* balance = root ? root->GetComponent<BalanceController>() : nullptr;
    if (!balance) {
        engine::Log::Warning("WeightScript: " + object()->Path() + " is not in the tray of a balance");
        return;
    }
    // The tray's child order is the key into kWeights: the third child is index 2 and weighs 100.
    balance->SelectWeight(object()->GetSiblingIndex());
}

void WeightScript::PutWeight() {
    pieces::SetActive(ChildAt(object(), 0), false);
    object()->SetActive(false);
}
