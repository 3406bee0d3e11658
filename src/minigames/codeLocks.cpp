/*
 * Runs five code locks: digit wheels, typed fields, a keypad, a dial turned by numbered keys and a
 * dial turned both ways by two buttons. Each loads its answer in Read, binds its controls in Start
 * or Awake, and compares the whole entry after an input. The wheels and fields keep the entry in
 * the widgets themselves, the others in a string or in counts. Once the lock has opened, isOver
 * makes the input handlers ignore further taps; a refused completion leaves it false.
 */
#include "minigames/codeLocks.h"

#include "minigames/miniGameFrame.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/tween/TextTyping.h"
#include "platform/ui/InputField.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(inputNumbPassWord, "inputNumbPassWord");
ENGINE_COMPONENT(inputPasword, "inputPasword");
ENGINE_COMPONENT(jisuanqiPassWord, "jisuanqiPassWord");
ENGINE_COMPONENT(pic_ro1, "pic_ro1");
ENGINE_COMPONENT(pic_ro2, "pic_ro2");

namespace {
GuiziLinks& L() { return GuiziLinks::get(); }

// Fills out[0] to out[n - 1] from the keys "a1" to "a" plus n, so out must have room for n
// strings.
void ReadNumbered(engine::Fields& f, std::string* out, int n) {
    for (int i = 0; i < n; ++i) f.Get(("a" + std::to_string(i + 1)).c_str(), out[i]);
}
}  // namespace

// ------------------------------------------------------------------ inputNumbPassWord

void inputNumbPassWord::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("btnCount", btnCount);
    ReadNumbered(f, a, 8);
}

void inputNumbPassWord::Start() {
    Mask = object();
    for (int i = 0; i < 8; ++i) {
        engine::Object* w = object()->FindChild(std::to_string(i + 1));
        btn[i] = w;
        // A panel may have fewer than eight wheels; the missing ones stay null and get no tap.
        if (!w) continue;
        text[i] = w->FindChild("Text");
        BindTap(w, [this](engine::Object* tr) { Click(tr); });
    }
    isInit = true;
}

void inputNumbPassWord::OnEnable() {
    baseGuizi::OnEnable();
    if (!isInit) return;  // the first enable comes before the wheels are found
    for (int i = 0; i < 8; ++i)
        if (btn[i]) L().setText(text[i].lock(), "0");
}

void inputNumbPassWord::Click(engine::Object* tr) {
    if (isOver) return;
    minigame::PlayClick();
    for (int i = 0; i < 8; ++i) {
        if (!tr || btn[i].lock() != tr) continue;
        // The shown text is the wheel's state, so it is parsed back on each tap. Text that is not
        // a number ends the tap before Check.
        auto n = minigame::ParseDecimal(L().getText(text[i].lock()));
        if (!n) return;
        L().setText(text[i].lock(), std::to_string(*n == 9 ? 0 : *n + 1));
        break;
    }
    Check();
}

void inputNumbPassWord::Check() {
    // A count of 0 would skip the loop and open at once, and one above 8 would run past the
    // arrays.
    if (btnCount < 1 || btnCount > 8) return;
    // Only the first btnCount wheels matter. They are compared as text, so an answer of "07" never
    // equals a wheel showing "7".
    for (int i = 0; i < btnCount; ++i)
        if (L().getText(text[i].lock()) != a[i]) return;
    if (minigame::TryComplete(*this)) isOver = true;
}

// ------------------------------------------------------------------ inputPasword

void inputPasword::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("btnCount", btnCount);
    ReadNumbered(f, a, 6);
}

void inputPasword::Start() {
    for (int i = 0; i < 6; ++i) {
        engine::Object* o = object()->FindChild(std::to_string(i + 1));
        input[i] = o;
        if (!o) continue;
        text[i] = o->GetComponent<ui::InputField>();
        L().bindTap(o, [this](engine::Object*) { EditEnd(); }, "onEditEnd");
    }
}

// Runs when an edit ends in any field and checks them all, so they can be filled in any order.
void inputPasword::EditEnd() {
    if (isOver || btnCount < 1 || btnCount > 6) return;
    for (int i = 0; i < btnCount; ++i) {
        ui::InputField* field = text[i].lock();
        if (!field || field->text() != a[i]) return;
    }
    if (!minigame::TryComplete(*this)) return;
    isOver = true;
    for (auto& t : text)
        if (auto* field = t.lock()) field->SetInteractable(false);
}

// ------------------------------------------------------------------ jisuanqiPassWord

void jisuanqiPassWord::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("Answerstr", Answerstr);
}

void jisuanqiPassWord::Awake() {
    baseGuizi::Awake();
    minigame::OnClick1(this, [this](engine::Object* key) { Click1(key); });
}

void jisuanqiPassWord::Start() {
    ReSetBtn = object()->FindChild("ReSetBtn");
    BindTap(ReSetBtn.lock(), [this](engine::Object* tr) { Click(tr); });
}

void jisuanqiPassWord::OnEnable() {
    baseGuizi::OnEnable();
    Clear();
}

void jisuanqiPassWord::Click(engine::Object*) {
    // After the lock has opened, the reset button no longer wipes the code.
    if (!isOver) Clear();
}

void jisuanqiPassWord::Clear() {
    cur_numb.clear();
    // OnEnable can run before Start, so the display is looked up here at first need.
    if (!showText) showText = object()->FindChild("InputText");
    Show();
}

void jisuanqiPassWord::Show() { L().setText(showText.lock(), cur_numb); }

void jisuanqiPassWord::Click1(engine::Object* key) {
    if (isOver || !key) return;
    minigame::PlayClick();
    cur_numb += key->name();
    Show();
    // Nothing is judged until the entry is as long as the answer. For "123", the keys 1, 2, 4 show
    // "1" and "12", and the third key clears the display.
    if (engine::tween::Utf16Length(cur_numb) < engine::tween::Utf16Length(Answerstr)) return;
    if (cur_numb == Answerstr && minigame::TryComplete(*this)) {
        isOver = true;
        return;
    }
    // Reached by a wrong code and also by a right one whose completion was refused; both start
    // over.
    Clear();
}

// ------------------------------------------------------------------ pic_ro1

void pic_ro1::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("btn", btn);
    f.GetRef("circle", circle);
    f.Get("每次旋转的角度", 每次旋转的角度);
    f.Get("answer", answer);
    f.Get("btnCount", btnCount);
}

void pic_ro1::Start() {
    for (auto& b : btn) BindTap(b.lock(), [this](engine::Object* tr) { Click(tr); });
}

void pic_ro1::OnEnable() {
    baseGuizi::OnEnable();
    object()->SetLocalScale({1, 1, 1});
    if (auto* c = circle.lock()) c->SetRotation(0);
    nowNum.clear();
}

void pic_ro1::Click(engine::Object* tr) {
    if (isOver || !tr) return;
    nowNum += tr->name();
    minigame::PlayClick();
    auto digit = minigame::ParseDecimal(tr->name());
    if (!digit) return;
    // Key 4 is the zero point. With a step of 30, key 6 turns by 30 * 2 - 360 = -300 and key 4 by
    // -360, a full turn. The circle turns before the check, so a wrong key moves it too.
    if (auto* c = circle.lock())
        minigame::RotateLocalZ(c, 每次旋转的角度 * static_cast<float>(*digit - 4) - 360.f, 0.8f, true);

    // The entry must stay a prefix of the answer. The first wrong key clears it and is not kept as
    // a new start: with "4425", keys 4, 4, 4 leave nothing entered.
    for (size_t i = 0; i < nowNum.size(); ++i) {
        if (i >= answer.size() || nowNum[i] != answer[i]) {
            nowNum.clear();
            return;
        }
    }
    if (nowNum.size() != answer.size()) return;
    engine::Log::Info("success");
    if (minigame::TryComplete(*this)) isOver = true;
}

// ------------------------------------------------------------------ pic_ro2

void pic_ro2::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("btn", btn);
    f.GetRef("rotateOBJ", rotateOBJ);
    f.Get("每次旋转的角度", 每次旋转的角度);
    f.Get("star", star);
    f.Get("ans", ans);
    f.Get("btnCount", btnCount);
    // OnEnable and Count index entries 0 to 2 without a size test, so star must never be shorter.
    if (star.size() < 3) star.resize(3, 0);  // three counts are always kept
    if (ans.size() < 3) f.Error("ans", "needs three counts, got " + std::to_string(ans.size()) + ": the dial cannot open");
}

void pic_ro2::Start() {
    for (auto& b : btn) BindTap(b.lock(), [this](engine::Object* tr) { Click(tr); });
}

void pic_ro2::OnEnable() {
    baseGuizi::OnEnable();
    flag = false;
    if (auto* d = rotateOBJ.lock()) d->SetRotation(-84.33f);
    for (int i = 0; i < 3; ++i) star[i] = 0;
}

// A full turn in either direction sets the count back to 0. With a step of 30 the twelfth press
// reaches 360, so the count runs from 0 to 11.
void pic_ro2::Count(int entry) {
    int& n = star[entry];
    ++n;
    float turned = 每次旋转的角度 * static_cast<float>(n);
    if (turned >= 360.f || turned <= -360.f) n = 0;
}

void pic_ro2::Click(engine::Object* tr) {
    if (isOver || !tr) return;
    minigame::PlayClick();
    engine::Object* dial = rotateOBJ.lock();
    rotateZ = dial ? dial->rotation() : 0.f;
    if (btn.size() > 0 && tr == btn[0].lock()) {
        // The first button fills entry 0 until the second has been used, then entry 2. For an
        // answer of 3, 2, 1: press the first three times, the second twice, the first once. The
        // flag falls back only in OnEnable, so entry 0 is fixed after the first change of
        // direction.
        Count(flag ? 2 : 0);
        if (dial) minigame::RotateLocalZ(dial, rotateZ + 每次旋转的角度, 0.2f);
    } else if (btn.size() > 1 && tr == btn[1].lock()) {
        Count(1);
        if (dial) minigame::RotateLocalZ(dial, rotateZ - 每次旋转的角度, 0.2f);
        flag = true;
    }

    // A short answer list never matches (it cannot name every count).
    if (ans.size() < star.size()) return;
    for (size_t i = 0; i < star.size(); ++i)
        if (star[i] != ans[i]) return;
    engine::Log::Info("success");
    if (!GetCanOp()) return;
    // A scale of zero hides the panel while leaving the object active.
    object()->SetLocalScale({0, 0, 0});
    onOpen();
    isOver = true;
}
