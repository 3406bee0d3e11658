/*
 * Tracks the amounts in two vessels, a can and a shampoo bottle, and swaps the inventory items
 * that show their state. The amounts live in the saved store; CanScript and ShampooScript read
 * them back on each query and write each change through. FillGameController pours the selected
 * vessel into the one its picture shows, and FillWaterController fills or empties the selected
 * one. Both follow the same path: isFilling blocks further taps, an animation copy plays for a
 * fixed wait, then items are used, amounts changed and new items given. OnDisable clears up when
 * the panel is hidden midway.
 */
#include "minigames/CanBottle.h"

#include <charconv>
#include <memory>

#include "minigames/PieceHelpers.h"
#include "minigames/miniGameFrame.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(FillGameController, "FillGameController");
ENGINE_COMPONENT(FillWaterController, "FillWaterController");
ENGINE_COMPONENT(clearWaterData, "clearWaterData");

using engine::Object;

namespace {

constexpr int kLevel = 1;
constexpr int kScene = 9;
const char* const kCanKey = "CanValue";
const char* const kShampooKey = "ShampooValue";

GuiziLinks& L() { return GuiziLinks::get(); }

int LoadAmount(const char* key) {
    std::string s = L().GetOtherInfo ? L().GetOtherInfo(key, "0", kLevel, kScene) : "0";
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text has to be one int: "300" passes, while "300ml", an empty text or a number too
    // large for int is logged and replaced.
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        engine::Log::Warning(std::string("saved amount ") + key + " is not a number: \"" + s + "\"; taken as 0");
        return 0;
    }
    return v;
}

void StoreAmount(const char* key, int v) {
    if (L().SetOtherInfo) L().SetOtherInfo(key, std::to_string(v), kLevel, kScene);
}

// The holders live for one run; a new Engine is a new run.
std::unique_ptr<CanScript>& CanHolder() {
    // Made on first use. The reset hook below drops both holders, so a pointer from Instance must
    // not be kept across an Engine reset.
    static std::unique_ptr<CanScript> h;
    return h;
}
std::unique_ptr<ShampooScript>& ShampooHolder() {
    static std::unique_ptr<ShampooScript> h;
    return h;
}
[[maybe_unused]] const bool kReset = [] {
    engine::Engine::OnReset([] {
        CanHolder().reset();
        ShampooHolder().reset();
    });
    return true;
}();

// Pours from into into until into holds capacity.
void PourInto(int& into, int& from, int capacity) {
    // The total is kept. With 200 in into, 300 in from and a capacity of 400, the sum 500 leaves
    // 400 and 100; with 50 in from, the sum 250 fits and from ends at 0.
    int sum = into + from;
    if (sum > capacity) {
        from = sum - capacity;
        into = capacity;
    } else {
        into = sum;
        from = 0;
    }
}

void Use(const std::string& item) {
    if (L().useItem) L().useItem(item, true);
}
void Give(const engine::Ref<Object>& from, const std::string& item) {
    if (L().getItem) L().getItem(from.lock(), item, 1);
}

Object* CopyOf(const engine::Ref<Object>& tmpl, Object* parent) {
    if (!tmpl) return nullptr;
    Object* c = Object::Clone(tmpl.get(), parent);
    if (c) c->SetActive(true);
    return c;
}

void Drop(engine::Ref<Object>& temp) {
    if (Object* t = temp.lock()) {
        t->SetActive(false);
        Object::Destroy(t);
    }
    temp.reset();
}

}  // namespace

// ------------------------------------------------------------------ holders

CanScript* CanScript::Instance() {
    auto& h = CanHolder();
    if (!h) {
        h = std::make_unique<CanScript>();
        h->currentAmount = LoadAmount(kCanKey);
    }
    return h.get();
}

// The saved amount wins over the field, so a change made to the store elsewhere is seen at the
// next call.
int CanScript::CurrentAmount() { return currentAmount = LoadAmount(kCanKey); }

void CanScript::SetCurrentAmount(int v) {
    StoreAmount(kCanKey, v);
    currentAmount = v;
}

void CanScript::Fill() {
    auto* b = ShampooScript::Instance();
    int can = CurrentAmount(), bottle = b->CurrentAmount();
    PourInto(can, bottle, Capacity);
    SetCurrentAmount(can);
    b->SetCurrentAmount(bottle);
    Print();
}

void CanScript::FillToFull() {
    SetCurrentAmount(Capacity);
    Print();
}

void CanScript::Pour() {
    SetCurrentAmount(0);
    Print();
}

void CanScript::Print() {
    engine::Log::Info("Can: " + std::to_string(CanScript::Instance()->CurrentAmount()) +
                      " Shampoo: " + std::to_string(ShampooScript::Instance()->CurrentAmount()));
}

ShampooScript* ShampooScript::Instance() {
    auto& h = ShampooHolder();
    if (!h) {
        h = std::make_unique<ShampooScript>();
        h->currentAmount = LoadAmount(kShampooKey);
    }
    return h.get();
}

int ShampooScript::CurrentAmount() { return currentAmount = LoadAmount(kShampooKey); }

void ShampooScript::SetCurrentAmount(int v) {
    StoreAmount(kShampooKey, v);
    currentAmount = v;
}

void ShampooScript::Fill() {
    auto* c = CanScript::Instance();
    int bottle = CurrentAmount(), can = c->CurrentAmount();
    PourInto(bottle, can, Capacity);
    c->SetCurrentAmount(can);
    SetCurrentAmount(bottle);
    CanScript::Print();
}

void ShampooScript::FillToFull() {
    SetCurrentAmount(Capacity);
    CanScript::Print();
}

void ShampooScript::Pour() {
    SetCurrentAmount(0);
    CanScript::Print();
}

// ------------------------------------------------------------------ pour target

void FillGameController::Read(engine::Fields& f) {
    f.GetRef("CanFill", CanFill);
    f.GetRef("ShampooFill", ShampooFill);
    f.GetRef("Return", Return);
    f.GetRef("item1", item1);
    f.GetRef("item2", item2);
    f.GetRef("GetItem", GetItem);
}

void FillGameController::Awake() {
    OnMessage("Fill", [this] { Fill(); });
}

void FillGameController::OnEnable() {
    // Fill sets alpha 0 while the animation stands in for the picture, and this is the one place
    // here that brings it back.
    if (auto* img = GetComponent<ui::Image>()) img->SetAlpha(1);
}

// Hiding the panel stops the pour's routine: call it off, or the target would
// ignore every later tap with its return button hidden. Nothing was used yet
// unless the exchange had already happened.
void FillGameController::OnDisable() {
    if (!isFilling) return;
    Drop(temp);
    isFilling = false;
    pieces::SetActive(Return.lock(), true);
}

std::string FillGameController::PictureName() const {
    auto* img = GetComponent<ui::Image>();
    if (!img) return {};
    // Reduces a sprite path to the bare name that Fill compares: "pics/g2_s10_HalfCan.png" gives
    // "g2_s10_HalfCan". Without an image the name is empty and no pour matches.
    std::string p = img->spriteName();
    if (auto slash = p.find_last_of('/'); slash != std::string::npos) p = p.substr(slash + 1);
    if (auto dot = p.find_last_of('.'); dot != std::string::npos) p = p.substr(0, dot);
    return p;
}

void FillGameController::Fill() {
    if (isFilling) return;
    isFilling = true;
    pieces::SetActive(Return.lock(), false);
    Object* sel = L().seleOBJ ? L().seleOBJ() : nullptr;
    seleOBJ = sel;
    // Both names are fixed now and handed to Finish by value, because the selection may change
    // during the 1.6 seconds.
    std::string item = sel ? sel->name() : std::string();
    std::string standing = PictureName();

    // The picture tells what stands here and the selected item what pours. A full vessel does not
    // match as target, nor an empty one as source. A half bottle over an empty can sets
    // bottleIntoCan; a can over a can matches neither case.
    bool bottleIntoCan = false;
    engine::Ref<Object> anim;
    if ((standing == "g2_s10_EmptyCan" || standing == "g2_s10_HalfCan") &&
        (item == "g2_s10_FullShampooBottle" || item == "g2_s10_HalfShampooBottle")) {
        bottleIntoCan = true;
        anim = ShampooFill;
    } else if ((standing == "g2_s10_EmptyShampooBottle" || standing == "g2_s10_HalfShampooBottle") &&
               (item == "g2_s10_FullCan" || item == "g2_s10_HalfCan")) {
        anim = CanFill;
    } else {
        // No pour starts, so no later callback would release the lock or bring the return button
        // back.
        isFilling = false;
        pieces::SetActive(Return.lock(), true);
        return;
    }

    temp = CopyOf(anim, object()->parent());
    if (auto* img = GetComponent<ui::Image>()) img->SetAlpha(0);
    After(1.6f, [this, bottleIntoCan, item, standing] { Finish(bottleIntoCan, item, standing); });
}

void FillGameController::Finish(bool bottleIntoCan, const std::string& used, const std::string& standing) {
    Drop(temp);
    // Both old items go before the new ones are given, because a pour can change the state of both
    // vessels.
    Use(used);
    Use(standing);
    auto* can = CanScript::Instance();
    auto* bottle = ShampooScript::Instance();
    if (bottleIntoCan) can->Fill();
    else bottle->Fill();

    std::string canItem, bottleItem;
    // The receiving vessel is named Full or Half and the pouring one Half or Empty. If a bottle
    // fills the can and keeps a rest, the names are FullCan and HalfShampooBottle.
    if (bottleIntoCan) {
        canItem = can->CurrentAmount() == CanScript::Capacity ? "g2_s10_FullCan" : "g2_s10_HalfCan";
        bottleItem = bottle->CurrentAmount() > 0 ? "g2_s10_HalfShampooBottle" : "g2_s10_EmptyShampooBottle";
    } else {
        canItem = can->CurrentAmount() > 0 ? "g2_s10_HalfCan" : "g2_s10_EmptyCan";
        bottleItem = bottle->CurrentAmount() == ShampooScript::Capacity ? "g2_s10_FullShampooBottle"
                                                                        : "g2_s10_HalfShampooBottle";
    }

    // Exactly 300 in either vessel is the special result, with the can tested first: just that
    // vessel is given, in its 300 form, and the names chosen above go unused.
    if (can->CurrentAmount() == 300) {
        Give(item1, "g2_s10_300Can");
        if (L().changeCurPage) L().changeCurPage(47);
    } else if (bottle->CurrentAmount() == 300) {
        Give(item2, "g2_s10_300Shampoo");
        if (L().changeCurPage) L().changeCurPage(47);
    } else {
        Give(item1, canItem);
        Give(item2, bottleItem);
    }

    After(0.7f, [this] {
        if (Object* r = Return.lock()) {
            r->SetActive(true);
            // The flag is cleared after the click. If the click hides the panel, OnDisable may
            // still find it set, which does no harm as temp is already dropped.
            ui::EventSystem::ExecutePointerClick(r);
        }
        isFilling = false;
    });
}

// ------------------------------------------------------------------ water tap

void FillWaterController::Read(engine::Fields& f) {
    f.GetRef("CanFill", CanFill);
    f.GetRef("ShampooFill", ShampooFill);
    f.GetRef("CanPour", CanPour);
    f.GetRef("ShampooPour", ShampooPour);
    f.GetRef("returnBtn", returnBtn);
    f.GetRef("item1", item1);
    f.GetRef("item2", item2);
    f.GetRef("item3", item3);
    f.GetRef("item4", item4);
    f.GetRef("click", click);
    f.GetRef("GetItem", GetItem);
}

void FillWaterController::Awake() {
    OnMessage("Fill", [this] { Fill(); });
    OnMessage("Pour", [this] { Pour(); });
}

void FillWaterController::OnDisable() {
    // When the panel is hidden during the first wait, nothing has been used or changed yet. In the
    // last 0.7 seconds the exchange is complete, and just the flag and the button are left to
    // restore.
    if (!isFilling) return;
    Drop(temp);
    isFilling = false;
    pieces::SetActive(returnBtn.lock(), true);
}

void FillWaterController::Fill() {
    if (isFilling) return;
    isFilling = true;
    std::string item = pieces::SelectedItem();
    // A full vessel matches neither case here, nor an empty one in Pour, so such a tap uses
    // nothing up.
    if (item == "g2_s10_EmptyShampooBottle" || item == "g2_s10_HalfShampooBottle")
        Run(Action::FillBottle, ShampooFill, 1.3f);
    else if (item == "g2_s10_EmptyCan" || item == "g2_s10_HalfCan")
        Run(Action::FillCan, CanFill, 1.3f);
    else
        isFilling = false;
}

void FillWaterController::Pour() {
    if (isFilling) return;
    isFilling = true;
    std::string item = pieces::SelectedItem();
    if (item == "g2_s10_FullShampooBottle" || item == "g2_s10_HalfShampooBottle")
        Run(Action::EmptyBottle, ShampooPour, 1.6f);
    else if (item == "g2_s10_FullCan" || item == "g2_s10_HalfCan")
        Run(Action::EmptyCan, CanPour, 1.6f);
    else
        isFilling = false;
}

// Plays the animation for wait seconds, exchanges the item, and releases the lock 0.7 seconds
// after that: 2.0 seconds in all for a fill, 2.3 for a pour.
void FillWaterController::Run(Action a, const engine::Ref<Object>& anim, float wait) {
    Object* sel = L().seleOBJ ? L().seleOBJ() : nullptr;
    seleOBJ = sel;
    std::string used = sel ? sel->name() : std::string();
    pieces::SetActive(returnBtn.lock(), false);
    temp = CopyOf(anim, object()->parent());
    After(wait, [this, a, used] {
        Drop(temp);
        Use(used);
        // The tap has no limit, so the amounts are set outright and the other vessel's amount is
        // left alone.
        switch (a) {
            case Action::FillBottle:
                ShampooScript::Instance()->FillToFull();
                Give(item2, "g2_s10_FullShampooBottle");
                break;
            case Action::FillCan:
                CanScript::Instance()->FillToFull();
                Give(item1, "g2_s10_FullCan");
                break;
            case Action::EmptyBottle:
                ShampooScript::Instance()->Pour();
                Give(item3, "g2_s10_EmptyShampooBottle");
                break;
            case Action::EmptyCan:
                CanScript::Instance()->Pour();
                Give(item4, "g2_s10_EmptyCan");
                break;
        }
        After(0.7f, [this] {
            isFilling = false;
            pieces::SetActive(returnBtn.lock(), true);
        });
    });
}

// ------------------------------------------------------------------ clearWaterData

void clearWaterData::Read(engine::Fields& f) { f.Get("itemName", itemName); }

void clearWaterData::OnEnable() {
    // 1 stands for the can and 2 for the bottle; other values clear nothing. The saved amount is
    // zeroed too, each time the object is enabled.
    if (itemName == 2) ShampooScript::Instance()->SetCurrentAmount(0);
    else if (itemName == 1) CanScript::Instance()->SetCurrentAmount(0);
}
