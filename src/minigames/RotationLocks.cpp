/*
 * Turns pieces by taps and completes a lock once their positions match an answer. The step locks
 * keep a whole step count per piece, advance it with NextStep and derive the angle from it, so the
 * picture never decides the result. The tile puzzle works the other way and reads the selected
 * tile's actual rotation when AnsClick arrives. The hand lock moves two indexes between 0 and 11,
 * and the knob lights lamps by position. The knob calls onOpen directly, where the step, tile and
 * hand locks go through minigame::TryComplete.
 */
#include "minigames/RotationLocks.h"

#include <cmath>

#include "minigames/PieceHelpers.h"
#include "minigames/miniGameFrame.h"
#include "minigames/tileKit.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/tween/ObjectTweens.h"

ENGINE_COMPONENT(pic_ro, "pic_ro");
ENGINE_COMPONENT(pic_ro_s11_9, "pic_ro_s11_9");
ENGINE_COMPONENT(pic_ro_g1, "pic_ro_g1");
ENGINE_COMPONENT(ShuPinTu, "ShuPinTu");
ENGINE_COMPONENT(MaoJiGuan, "MaoJiGuan");
ENGINE_COMPONENT(g1_s1_zhuananniu, "g1_s1_zhuananniu");

using engine::Object;

namespace {

// The next step of a piece; a full turn (either way) starts over at 0.
int NextStep(int step, float perStep) {
    // At 90 degrees step 3 leads to 4, which is 360, so it becomes 0; at -90 the same happens at
    // -360. An angle that doesn't divide 360 wraps early: at 100, step 3 (300) is followed by 0.
    int next = step + 1;
    float deg = perStep * static_cast<float>(next);
    return (deg >= 360.f || deg <= -360.f) ? 0 : next;
}

}  // namespace

// ------------------------------------------------------------------ pic_ro

void pic_ro::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("btn", btn);
    f.Get("star", star);
    f.Get("ans", ans);
    f.Get("每次旋转的角度", 每次旋转的角度);
    f.Get("btnCount", btnCount);
}

void pic_ro::Start() {
    for (size_t i = 0; i < btn.size(); ++i) {
        Object* t = btn[i].lock();
        if (!t) continue;
        BindTap(t, [this](Object* tr) { Click(tr); });
        // A piece without an entry in star stands at 0, and Click leaves it still, since its loop
        // ends with the shorter list.
        int step = i < star.size() ? star[i] : 0;
        t->SetLocalRotation(每次旋转的角度 * static_cast<float>(step));
    }
}

bool pic_ro::IsSolved() const {
    // A shorter answer than the steps can never be met.
    if (ans.size() < star.size()) return false;
    for (size_t i = 0; i < star.size(); ++i)
        if (star[i] != ans[i]) return false;
    return true;
}

void pic_ro::Click(Object* tr) {
    if (isOver) return;
    minigame::PlayClick();
    for (size_t i = 0; i < btn.size() && i < star.size(); ++i) {
        if (btn[i].lock() != tr) continue;
        star[i] = NextStep(star[i], 每次旋转的角度);
        // The target angle comes from the step, not from the present rotation, so a tap during a
        // running turn adds no drift.
        pieces::TurnLocal(tr, 每次旋转的角度 * static_cast<float>(star[i]), 0.2f);
        break;
    }
    // isOver is set only when TryComplete accepts, so after a refusal the pieces still turn and a
    // later tap can try again.
    if (IsSolved() && minigame::TryComplete(*this)) isOver = true;
}

// ------------------------------------------------------------------ pic_ro_g1

void pic_ro_g1::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    for (int i = 0; i < 6; ++i) {
        std::string n = std::to_string(i + 1);
        f.Get(("star" + n).c_str(), star[i]);
        f.Get(("a" + n).c_str(), a[i]);
    }
    f.Get("btnCount", btnCount);
    f.Get("jiaodu", jiaodu);
}

void pic_ro_g1::Awake() {
    baseGuizi::Awake();
    // The reset answers the transform kind only.
    minigame::OnClick1(this, {}, [this](Object* tr) { Click1(tr); });
}

void pic_ro_g1::Start() {
    for (int i = 0; i < 6; ++i) btn[i] = object()->FindChild(std::to_string(i + 1));
    rstartBtn = object()->FindChild("rstartBtn");
    if (rstartBtn) BindTap(rstartBtn.get(), [this](Object* tr) { Click1(tr); });
    for (int i = 0; i < 6; ++i) {
        Object* t = btn[i].lock();
        if (!t) continue;
        BindTap(t, [this](Object* tr) { Click(tr); });
        t->SetLocalRotation(jiaodu * static_cast<float>(star[i]));
    }
}

bool pic_ro_g1::IsSolved() const {
    // With 0 the loop would pass without comparing anything, and above 6 it would read past the
    // six steps.
    if (btnCount < 1 || btnCount > 6) return false;
    for (int i = 0; i < btnCount; ++i)
        if (star[i] != a[i]) return false;
    return true;
}

void pic_ro_g1::Click(Object* tr) {
    if (isOver) return;
    minigame::PlayClick();
    for (int i = 0; i < 6; ++i) {
        // Without the null check a null tr would match the first missing piece, whose ref also
        // locks to null.
        if (!tr || btn[i].lock() != tr) continue;
        star[i] = NextStep(star[i], jiaodu);
        pieces::TurnLocal(tr, jiaodu * static_cast<float>(star[i]), 0.2f);
        break;
    }
    if (IsSolved() && minigame::TryComplete(*this)) isOver = true;
}

void pic_ro_g1::Click1(Object*) {
    minigame::PlayClick();
    if (rstartBtn) {
        // The button swings to 30 degrees and back. The second turn starts when the first ends and
        // checks the ref, because the button may be gone by then.
        engine::tween::RotateLocal(rstartBtn, 30, 0.2f)->OnComplete([r = rstartBtn] {
            if (r) engine::tween::RotateLocal(r, 0, 0.2f);
        });
    }
    for (int i = 0; i < 6; ++i) {
        Object* t = btn[i].lock();
        if (!t) continue;
        star[i] = 0;
        pieces::TurnLocal(t, 0, 0.2f);
    }
}

// ------------------------------------------------------------------ ShuPinTu

void ShuPinTu::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("btns", btns);
    f.GetRefs("anss", anss);
}

void ShuPinTu::Awake() {
    baseGuizi::Awake();
    OnMessage("BtnClick", [this](const std::any& arg) {
        if (auto i = pieces::IntArg(arg)) BtnClick(*i);
        else engine::Log::Warning("ShuPinTu: BtnClick needs a tile index");
    });
    OnMessage("AnsClick", [this] { AnsClick(); });
}

void ShuPinTu::SetShadow(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(btns.size())) return;
    if (Object* t = btns[index].lock())
        if (Object* s = t->FindChild("shadow")) s->SetActive(on);
}

void ShuPinTu::OnEnable() {
    baseGuizi::OnEnable();
    for (int i = 0; i < static_cast<int>(btns.size()); ++i) {
        Object* t = btns[i].lock();
        if (!t) continue;
        // Quarter turns from the present angle, the same size BtnClick uses, so tapping can undo
        // them.
        t->SetLocalRotation(t->localRotation() - 90.f * static_cast<float>(minigame::RandomInt(1, 3)));
        SetShadow(i, false);
    }
}

void ShuPinTu::BtnClick(int index) {
    if (index < 0 || index >= static_cast<int>(btns.size()) || !btns[index]) return;
    // The old shadow goes first: a second tap on the same tile would otherwise end with its shadow
    // off.
    SetShadow(selectIndex, false);
    Object* t = btns[index].lock();
    t->SetLocalRotation(t->localRotation() - 90.f);
    SetShadow(index, true);
    selectIndex = index;
}

bool ShuPinTu::IsUpright(float worldDeg) {
    // z of the unit quaternion about z is sin(angle / 2).
    float z = std::sin(worldDeg * 3.14159265358979f / 360.f);
    // The limit means sin(angle / 2) up to about 0.056, so roughly 6.4 degrees either way. A whole
    // turn passes as well, as sin 180 is 0, so the turns piled up by BtnClick do no harm; 90
    // degrees gives about 255 and fails.
    return std::fabs(z) * 360.f <= 20.f;
}

void ShuPinTu::AnsClick() {
    if (selectIndex >= 0 && selectIndex < static_cast<int>(btns.size())) {
        Object* t = btns[selectIndex].lock();
        if (t && IsUpright(t->rotation())) {
            t->SetActive(false);
            if (selectIndex < static_cast<int>(anss.size())) pieces::SetActive(anss[selectIndex].lock(), true);
        }
    }
    // The loop below would find nothing hidden in an empty list and go on to complete the lock.
    if (anss.empty()) return;
    for (auto& r : anss)
        if (!pieces::Shown(r.lock())) return;
    minigame::TryComplete(*this);
}

// ------------------------------------------------------------------ MaoJiGuan

void MaoJiGuan::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRefs("tras", tras);
    f.GetRef("fz", fz);
    f.GetRef("sz", sz);
    f.Get("fzans", fzans);
    f.Get("szans", szans);
}

void MaoJiGuan::OnEnable() {
    baseGuizi::OnEnable();
    for (auto& r : tras)
        if (Object* t = r.lock()) t->SetLocalRotation(0);
    if (fz) fz->SetLocalRotation(0);
    if (sz) sz->SetLocalRotation(0);
    fzindex = 0;
    szindex = 0;
}

void MaoJiGuan::Start() {
    for (auto& r : tras)
        if (Object* t = r.lock()) BindTap(t, [this](Object* tr) { Click(tr); }, true);
}

void MaoJiGuan::Click(Object* tr) {
    if (!tr) return;
    tr->SetLocalRotation(tr->localRotation() + 90.f);
    const std::string& n = tr->name();
    auto turn = [](int& idx, int by, const engine::Ref<Object>& hand) {
        // Adding 12 keeps a backward step from going negative: 0 - 1 + 12 gives 11, and 11 + 1
        // wraps to 0.
        idx = (idx + by + 12) % 12;
        if (hand) hand->SetLocalRotation(30.f * static_cast<float>(idx));
    };
    if (n == "3") turn(szindex, 1, sz);
    else if (n == "1") turn(szindex, -1, sz);
    else if (n == "2") turn(fzindex, 1, fz);
    else if (n == "5") turn(fzindex, -1, fz);
    if (fzindex == fzans && szindex == szans) {
        engine::Log::Info("MaoJiGuan: hands set");
        minigame::TryComplete(*this);
    }
}

// ------------------------------------------------------------------ g1_s1_zhuananniu

void g1_s1_zhuananniu::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("jiaodu", jiaodu);
}

void g1_s1_zhuananniu::Start() {
    btn1 = object()->FindChild("1");
    lightRoot = object()->FindChild("lightRoot");
    if (btn1) {
        BindTap(btn1.get(), [this](Object* tr) { Click(tr); });
        btn1->SetLocalRotation(0);
    }
}

void g1_s1_zhuananniu::ShowLamps() {
    // A step angle finer than 30 degrees gives positions past the table: no lamp.
    const bool inTable = star1 >= 0 && star1 < static_cast<int>(arr.size());
    if (!inTable)
        engine::Log::Warning("g1_s1_zhuananniu: position " + std::to_string(star1) + " is past the " +
                             std::to_string(arr.size()) + "-entry lamp table (jiaodu " + std::to_string(jiaodu) +
                             "): no lamp lit");
    // Past the table the count is 0, so ShowFirst hides all lamps instead of leaving the old ones
    // lit.
    int lit = inTable ? arr[star1] : 0;
    pieces::ShowFirst(lightRoot.lock(), lit);
}

void g1_s1_zhuananniu::Click(Object* tr) {
    minigame::PlayClick();
    if (tr && tr == btn1.lock()) {
        star1 = NextStep(star1, jiaodu);
        pieces::TurnLocal(tr, jiaodu * static_cast<float>(star1), 0.2f);
    }
    ShowLamps();
    // Tapping reaches position 9 only with steps smaller than 40 degrees: at 30 it stands at 270
    // degrees, while at 45 the count wraps after 7.
    if (star1 == 9) onOpen();
}
