/*
 * Checks that keys or paint items arrive in a set order, and runs a swipe grid of two-picture
 * cells. A key press goes from Click1 through the virtual OnKey to CheckKey, which asks Check and
 * then calls OnRight or Restart; Check itself calls Finish on the last right press. The variants
 * override these hooks to add lights, dials and knobs, and share index as the progress through st.
 * Paint items skip Click1 and enter at CheckKey from their own Click. In the grid each PW_box
 * flips itself and then has the HuaDongPW two levels above it test all cells.
 */
#include "minigames/sequenceLocks.h"

#include <algorithm>

#include "core/timerManager.h"
#include "minigames/miniGameFrame.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/tween/ObjectTweens.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(click_by_one_by, "click_by_one_by");
ENGINE_COMPONENT(click_by_one_by1, "click_by_one_by1");
ENGINE_COMPONENT(click_by_one_by_move, "click_by_one_by_move");
ENGINE_COMPONENT(click_by_one_by_g1_czs, "click_by_one_by_g1_czs");
ENGINE_COMPONENT(click_by_one_by_r_g1, "click_by_one_by_r_g1");
ENGINE_COMPONENT(click_by_one_by_s11_9, "click_by_one_by_s11_9");
ENGINE_COMPONENT(click_by_one_by_youhua, "click_by_one_by_youhua");
ENGINE_COMPONENT(HuaDongPW, "HuaDongPW");
ENGINE_COMPONENT(PW_box, "PW_box");

namespace {

GuiziLinks& L() { return GuiziLinks::get(); }

// Exactly one character: "7" passes, "10" and "reStart" do not.
bool IsDigitKey(const std::string& name) { return name.size() == 1 && name[0] >= '0' && name[0] <= '9'; }

// One-shot game timer that does nothing once owner is gone.
void GameTimer(engine::Component* owner, float seconds, std::function<void()> fn) {
    engine::Ref<engine::Object> ref(owner->object());
    // The callers' functions capture a bare this, so the ref must be tested before fn runs.
    timerManager::GetInstance()->addTimer(seconds, [ref, fn = std::move(fn)](int, const std::any&) {
        if (ref) fn();
    });
}

}  // namespace

// ------------------------------------------------------------------ click_by_one_by

void click_by_one_by::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("Answerstr", Answerstr);
}

void click_by_one_by::Awake() {
    baseGuizi::Awake();
    minigame::OnClick1(this, [this](engine::Object* key) { Click1(key); });
}

void click_by_one_by::Start() {
    // With an empty Answerstr st is not filled, and while st is empty Check answers Stop to every
    // press.
    if (!Answerstr.empty()) st = minigame::SplitComma(Answerstr);
    index = 0;
}

void click_by_one_by::OnEnable() {
    baseGuizi::OnEnable();
    ResetOnEnable();
}

// With "3,1,2", pressing 3 and 1 moves index to 1 and 2, and 2 then calls Finish. Pressing 3, 3
// restarts at the second 3, and that press is not counted, so 3 must be pressed once more. An
// entry or key that does not parse as a number leaves the progress as it was.
click_by_one_by::Press click_by_one_by::Check(const std::string& digit) {
    if (index < 0 || index >= static_cast<int>(st.size())) return Press::Stop;
    auto want = minigame::ParseDecimal(st[index]);
    auto got = minigame::ParseDecimal(digit);
    if (!want || !got) return Press::Stop;
    if (*want != *got) return Press::Restart;
    if (index + 1 < static_cast<int>(st.size())) {
        ++index;
        return Press::Right;
    }
    engine::Log::Info(object()->name() + ": order complete");
    Finish();
    // Restart follows even if Finish was refused, so the player has to enter the whole order again
    // for another attempt.
    return Press::Restart;
}

void click_by_one_by::Finish() {
    if (minigame::TryComplete(*this)) isOver = true;
}

void click_by_one_by::Click1(engine::Object* key) {
    // Tested before the virtual OnKey, so once the lock is solved the keys neither sound nor move.
    if (isOver || !key) return;
    OnKey(key);
}

void click_by_one_by::OnKey(engine::Object* key) {
    minigame::PlayClick();
    CheckKey(key, key->name());
}

// key may be null, as it is for paint items; an OnRight that uses it must belong to a class whose
// presses come from real keys.
void click_by_one_by::CheckKey(engine::Object* key, const std::string& digit) {
    switch (Check(digit)) {
        case Press::Stop: break;
        case Press::Right: OnRight(key); break;
        case Press::Restart: Restart(); break;
    }
}

// ------------------------------------------------------------------ click_by_one_by1

void click_by_one_by1::Read(engine::Fields& f) {
    click_by_one_by::Read(f);
    f.GetRefs("btns", btns);
}

// Also runs on enable while unsolved, through ResetOnEnable, so the lights always agree with index
// 0.
void click_by_one_by1::Restart() {
    click_by_one_by::Restart();
    for (auto& b : btns)
        if (auto* o = b.lock(); o && o->childCount() > 0) o->GetChild(0)->SetActive(false);
}

// The last key of the order never lights, because its press yields Restart, which puts the other
// lights out too.
void click_by_one_by1::OnRight(engine::Object* key) {
    if (key->childCount() > 0) key->GetChild(0)->SetActive(true);
}

// ------------------------------------------------------------------ click_by_one_by_move

void click_by_one_by_move::OnKey(engine::Object* key) {
    engine::Ref<engine::Object> ref(key);
    // The second move starts from the completion of the first, so the key goes up to 98 and then
    // settles at -21, whatever height it started from.
    engine::tween::MoveLocalY(ref, 98, 0.2f)->OnComplete([ref] { engine::tween::MoveLocalY(ref, -21, 0.2f); });
    minigame::PlayClick();
    if (IsDigitKey(key->name())) CheckKey(key, key->name());
}

// ------------------------------------------------------------------ click_by_one_by_g1_czs

void click_by_one_by_g1_czs::Start() {
    click_by_one_by::Start();
    item = object()->FindChild("item");
    reStart = object()->FindChild("reStart");
    BindTap(reStart.lock(), [this](engine::Object* tr) { ReStartClick(tr); });
    isInit = true;
}

void click_by_one_by_g1_czs::ResetOnEnable() {
    // Once Start has run, closing and opening the view keeps the progress; the base class would
    // set index back.
    if (!isInit) index = 0;
}

void click_by_one_by_g1_czs::ReStartClick(engine::Object*) {
    index = 0;
    // Angle 0 is also the position of digit 1. A wrong press does not come here: it resets index
    // and leaves the dial on the pressed digit.
    if (auto* d = item.lock()) minigame::RotateLocalZ(d, 0, 0.1f, true);
}

void click_by_one_by_g1_czs::OnKey(engine::Object* key) {
    // Digit 1 gives 0 degrees, 2 gives -45 and 8 gives -315. Any key whose name parses turns the
    // dial, but only single digits go on to the check.
    if (auto n = minigame::ParseDecimal(key->name()); n && item)
        minigame::RotateLocalZ(item.lock(), 45.f - 45.f * static_cast<float>(*n), 0.1f, true);
    minigame::PlayClick();
    if (IsDigitKey(key->name())) CheckKey(key, key->name());
}

// ------------------------------------------------------------------ click_by_one_by_r_g1

void click_by_one_by_r_g1::Start() {
    click_by_one_by::Start();
    btn1 = object()->FindChild("btn/1");
    btn2 = object()->FindChild("btn/2");
    btn3 = object()->FindChild("btn/3");
    rstartBtn = object()->FindChild("rstartBtn");
    BindTap(rstartBtn.lock(), [this](engine::Object* tr) { RestartClick(tr); });
}

// Runs after a wrong press and after the last right one as well as from the button, so the knobs
// return to 0 together with index. The null test covers a call before Start has found the knobs.
void click_by_one_by_r_g1::Restart() {
    click_by_one_by::Restart();
    star1 = star2 = star3 = 0;
    for (auto* k : {btn1.lock(), btn2.lock(), btn3.lock()})
        if (k) minigame::RotateLocalZ(k, 0, 0.2f, true);
}

void click_by_one_by_r_g1::RestartClick(engine::Object*) {
    minigame::PlayClick();
    Restart();
    if (engine::Object* b = rstartBtn.lock()) {
        // The button itself tips by 30 degrees and swings back when that turn ends.
        minigame::RotateLocalZ(b, 30, 0.2f, true)->OnComplete([ref = engine::Ref<engine::Object>(b)] {
            if (auto* o = ref.lock()) minigame::RotateLocalZ(o, 0, 0.2f, true);
        });
    }
}

void click_by_one_by_r_g1::OnKey(engine::Object* key) {
    minigame::PlayClick();
    const std::string& n = key->name();
    int* pos = n == "1" ? &star1 : n == "2" ? &star2 : n == "3" ? &star3 : nullptr;
    // Twelve positions of 30 degrees: position 10 goes to 11, which is 330 degrees, and 11 goes
    // back to 0. Digit keys other than 1 to 3 have no knob but still count in the order.
    if (pos) {
        *pos = *pos == 11 ? 0 : *pos + 1;
        engine::Object* knob = (n == "1" ? btn1 : n == "2" ? btn2 : btn3).lock();
        if (knob) minigame::RotateLocalZ(knob, 30.f * static_cast<float>(*pos), 0.2f, true);
    } else if (!IsDigitKey(n)) {
        return;
    }
    // Must come after the knob's step: a wrong press restarts in here, and a step made afterwards
    // would leave the knob at position 1 instead of 0.
    CheckKey(key, n);
}

// ------------------------------------------------------------------ click_by_one_by_s11_9

void click_by_one_by_s11_9::Read(engine::Fields& f) {
    click_by_one_by::Read(f);
    f.Get("startR", startR);
}

void click_by_one_by_s11_9::Start() {
    click_by_one_by::Start();
    item = object()->FindChild("item");
}

void click_by_one_by_s11_9::OnKey(engine::Object* key) {
    startR += key->name() == "1" ? 1 : -1;
    float z = 30.f * static_cast<float>(startR);
    if (auto* d = item.lock()) d->SetLocalRotation(z);
    // A full turn looks the same as 0, so only the counter is cleared: from 11, key "1" shows 360
    // degrees and stores 0, and the next press shows 30 or -30.
    if (z >= 360.f || z <= -360.f) startR = 0;
    minigame::PlayClick();
    CheckKey(key, key->name());
}

// ------------------------------------------------------------------ click_by_one_by_youhua

std::string click_by_one_by_youhua::DigitOf(const std::string& item) {
    static const std::pair<const char*, const char*> kMap[] = {
        {"g1_s11_knp_baise", "1"},  {"g1_s11_knp_chengse", "2"}, {"g1_s11_knp_hongse", "3"},
        {"g1_s11_knp_huangse", "4"}, {"g1_s11_knp_lvse", "5"}};
    // Turns a paint's name into the digit that Answerstr uses, so that paints go through the same
    // Check as keys.
    for (auto& [name, digit] : kMap)
        if (item == name) return digit;
    return "";
}

void click_by_one_by_youhua::Read(engine::Fields& f) {
    click_by_one_by::Read(f);
    f.Get("useItems", useItems);
}

void click_by_one_by_youhua::Start() {
    click_by_one_by::Start();
    click_btn = object()->FindChild("click");
    itemRoot = object()->FindChild("itemRoot");
    itemC = object()->FindChild("itemC");
    // Painted layers need a parent, so the lock's own object stands in when there is no "itemC".
    if (!itemC) itemC = object();
    itemShowRoot = object()->FindChild("itemShowRoot");
    BindTap(click_btn.lock(), [this](engine::Object* tr) { Click(tr); });
    useList = useItems;
}

void click_by_one_by_youhua::Click(engine::Object*) {
    if (isOver || !canUse) return;
    // The two-second pause starts before the selection is looked at, so a tap with nothing or the
    // wrong item selected costs the pause too.
    canUse = false;
    GameTimer(this, 2.f, [this] { canUse = true; });
    minigame::PlayClick();
    engine::Object* sel = L().seleOBJ ? L().seleOBJ() : nullptr;
    if (!sel) return;
    std::string name = sel->name();
    if (std::find(useList.begin(), useList.end(), name) == useList.end()) return;

    L().getItem(nullptr, "g1_s11_knnp", 1);
    engine::Ref<engine::Object> self(object());
    // name is copied because the selected object may be gone when the callback runs. The item is
    // used up even if this lock has been destroyed meanwhile; only the painting needs it alive.
    minigame::PutFly(click_btn.lock(), [this, self, name] {
        L().useItem(name, true);
        if (self) Paint(name);
    });

    std::string digit = DigitOf(name);
    // The check does not wait for that callback, and its result does not affect it: a paint in the
    // wrong order is still used and painted. An item without a digit leaves the progress alone.
    if (!digit.empty()) CheckKey(nullptr, digit);
}

void click_by_one_by_youhua::Finish() {
    if (!GetCanOp()) return;
    // Set at once, not with onOpen a second later, so that no further paint is accepted during the
    // wait.
    isOver = true;
    GameTimer(this, 1.f, [this] { onOpen(); });
}

void click_by_one_by_youhua::Paint(const std::string& item) {
    // Copies the child named after the item from root, or gives null if there is none. The copy is
    // switched on because its template may be inactive, and its position is set after the parent
    // because it is local to it.
    auto layerOf = [&](const engine::Ref<engine::Object>& root) -> engine::Object* {
        engine::Object* r = root.lock();
        engine::Object* src = r ? r->FindChild(item) : nullptr;
        if (!src) return nullptr;
        engine::Object* copy = engine::Object::Clone(src, object());
        copy->SetName(item);
        copy->SetParent(itemC.lock() ? itemC.lock() : object(), false);
        copy->SetLocalPosition(src->localPosition());
        copy->SetActive(true);
        return copy;
    };
    // Two copies cross over within a second: the one from itemShowRoot fades out and is destroyed,
    // while the one from itemRoot starts invisible, fades in and stays.
    if (engine::Object* effect = layerOf(itemShowRoot)) {
        engine::Ref<engine::Object> ref(effect);
        minigame::FadePicture(effect, 0, 1.f, [ref] {
            if (auto* o = ref.lock()) engine::Object::Destroy(o);
        });
    }
    if (engine::Object* layer = layerOf(itemRoot)) {
        L().setPictureAlpha(layer, 0);
        minigame::FadePicture(layer, 1, 1.f);
    }
}

// ------------------------------------------------------------------ HuaDongPW, PW_box

void HuaDongPW::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRef("btn", btn);
    f.GetRefs("black", black);
    f.GetRefs("white", white);
}

void HuaDongPW::OnEnable() {
    baseGuizi::OnEnable();
    auto show = [](const std::vector<engine::Ref<engine::Object>>& cells, int child) {
        for (auto& c : cells)
            if (auto* o = c.lock(); o && o->childCount() > child) o->GetChild(child)->SetActive(true);
    };
    // Child 1 is the picture Check looks for, so the cells in black start out as already right and
    // those in white as still to be flipped.
    show(black, 1);
    show(white, 0);
}

void HuaDongPW::Check() {
    engine::Object* grid = btn.lock();
    if (!grid) return;
    for (engine::Object* cell : grid->Children())
        if (cell->childCount() < 2 || !cell->GetChild(1)->activeSelf()) return;
    if (minigame::TryComplete(*this)) engine::Log::Info("PWsuccess");
}

void PW_box::Read(engine::Fields& f) { f.Get("tag", tag); }

void PW_box::OnPointerEnter(ui::PointerEventData&) {
    if (tag != "PW") return;
    engine::Object* cell = object();
    engine::Log::Info(cell->name());
    if (cell->childCount() >= 2) {
        // Read before either child changes, and both are then set from it, so exactly one picture
        // shows after a flip whatever showed before.
        bool first = cell->GetChild(0)->activeSelf();
        cell->GetChild(0)->SetActive(!first);
        cell->GetChild(1)->SetActive(first);
    }
    // The cells must be direct children of the grid container, and that a direct child of the
    // object with HuaDongPW; at any other depth the cell flips but nothing is checked.
    engine::Object* parent = cell->parent();
    engine::Object* root = parent ? parent->parent() : nullptr;
    if (auto* game = root ? root->GetComponent<HuaDongPW>() : nullptr) game->Check();
}
