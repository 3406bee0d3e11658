/*
 * Drives the office screen: its buttons, the sliding door, the draggable picture and the bouncing
 * button. OfficePanel binds three buttons to Click through a message and the other five to Click1
 * by callback; apart from start_btn and moGameBtn, a click just loads a panel under
 * Canvas_ui/Root. The start click is the long path: it hides the button, asks the door through
 * MenClick::instance to slide, and enters the current chapter from a timer. The picture and the
 * bounce share no state with the rest.
 */
#include "ui/OfficePanel.h"

#include <algorithm>

#include "core/EventInterface.h"
#include "core/GameManager.h"
#include "core/NewEventInterface.h"
#include "core/PanelManager.h"
#include "core/Util.h"
#include "core/audioManager.h"
#include "core/timerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/Canvas.h"

ENGINE_COMPONENT(OfficePanel, "OfficePanel");
ENGINE_COMPONENT(MenClick, "MenClick");
ENGINE_COMPONENT(Office_BGMove, "Office_BGMove");
ENGINE_COMPONENT(Office_btnJump, "Office_btnJump");

using engine::Log;
using engine::Object;
using engine::Ref;
using engine::Vec3;

namespace {
const bool kResetRegistered = [] {
    engine::Engine::OnReset([] { MenClick::instance = Ref<MenClick>(); });
    return true;
}();

Object* UiRoot() {
    Object* r = Object::Find("Canvas_ui/Root");
    if (!r) Log::Error("OfficePanel: 没有找到 Canvas_ui/Root");
    return r;
}
}  // namespace

// ------------------------------------------------------------------ OfficePanel

void OfficePanel::Read(engine::Fields& f) {
    f.GetRef("start_btn", start_btn);
    f.GetRef("redata_btn", redata_btn);
    f.GetRef("chengjiu_btn", chengjiu_btn);
    f.GetRef("chenliepingBtn", chenliepingBtn);
    f.GetRef("infoBtn", infoBtn);
    f.GetRef("voiedBtn", voiedBtn);
    f.GetRef("moGameBtn", moGameBtn);
    f.GetRef("seleLevel_btn", seleLevel_btn);
}

void OfficePanel::Awake() {
    OnMessage("Click", [this](const std::any& a) {
        if (auto* go = std::any_cast<Object*>(&a)) Click(*go);
    });
}

void OfficePanel::Start() {
    Object* self = object();
    for (const Ref<Object>* b : {&start_btn, &redata_btn, &chengjiu_btn}) {
        if (Object* o = b->lock()) EventInterface::AddOnEvent(o, self, "Click", "ButtononClick");
    }
    Ref<OfficePanel> me(this);
    // A button the scene leaves out gives a null lock and is skipped, so seleLevel_btn and the
    // others are optional.
    for (const Ref<Object>* b : {&moGameBtn, &infoBtn, &voiedBtn, &chenliepingBtn, &seleLevel_btn}) {
        if (Object* o = b->lock())
            NewEventInterface::AddOnEvent(
                o, [me](Object* go) { if (auto* m = me.lock()) m->Click1(go); }, "ButtononClick");
    }
}

// The start button has two outcomes. With GetIsPassOver at 1 the finished-game panel opens at
// once; otherwise the door moves and the chapter loads 2 seconds later. A missing door is logged
// but does not stop the chapter from loading.
void OfficePanel::Click(Object* go) {
    if (!go) return;
    if (go == start_btn.lock()) {
        if (GameManager::GetInstance()->GetIsPassOver() != 1) {
            // Hidden for the wait, so a second click cannot queue another timer; the timer shows
            // it again if loading fails.
            go->SetActive(false);
            if (auto* door = MenClick::instance.lock()) door->openMen();
            else Log::Error("OfficePanel: 没有找到门 MenClick");
            timerManager::GetInstance()->addTimer(kEnterDelay, [btn = Ref<Object>(go)](int, const std::any&) {
                GameManager* gm = GameManager::GetInstance();
                // A chapter that cannot be entered keeps the player here, able to try again.
                if (!gm->loadLevel(gm->GetCurLevel())) Util::SetActive(btn, true);
            });
        } else {
            PanelManager::LoadOther("Prefabs/public/isPassGame", UiRoot());
        }
    } else if (go == redata_btn.lock()) {
        PanelManager::LoadOther("Prefabs/public/reData", UiRoot());
    } else if (go == chengjiu_btn.lock()) {
        PanelManager::LoadOther("Prefabs/public/ChengJiuShowPanel", UiRoot());
    }
}

void OfficePanel::Click1(Object* tr) {
    if (!tr) return;
    if (tr == moGameBtn.lock()) GameManager::moGame();
    else if (tr == infoBtn.lock()) PanelManager::LoadOther("Prefabs/public/aboutPanel", UiRoot());
    else if (tr == voiedBtn.lock()) PanelManager::LoadOther("Prefabs/public/voicePanel", UiRoot());
    else if (tr == chenliepingBtn.lock()) PanelManager::LoadOther("Prefabs/public/chenLiePingPanel", UiRoot());
    else if (tr == seleLevel_btn.lock()) PanelManager::LoadOther("Prefabs/public/seleLevelPanel", UiRoot());
}

// ------------------------------------------------------------------ MenClick

void MenClick::Read(engine::Fields& f) {
    f.Get("start", start);
    f.Get("end", end);
    f.Get("time", time);
    f.GetRef("mask", mask);
}

void MenClick::Start() { instance = this; }

// Chains three moves by their completion callbacks. With the default time of 0.5 the door opens in
// 0.5 s, holds for 0.6 s and closes in 0.5 s, 1.6 s in total, which fits within the 2 s of
// kEnterDelay; a time above 0.625 set in the scene outlasts it.
void MenClick::openMen() {
    audioManager::GetInstance()->PlaySoundEffect("music/滑动门");
    Ref<Object> door = gameObject();
    const Vec3 open{end.x, end.y, 0}, closed{start.x, start.y, 0};
    const float t = time;
    // Open, stay open for 1.2 x the slide time (a move to where it already is), close.
    engine::tween::MoveLocal(door, open, t)->OnComplete([door, open, closed, t] {
        engine::tween::MoveLocal(door, open, 1.2f * t)->OnComplete([door, closed, t] {
            engine::tween::MoveLocal(door, closed, t);
        });
    });
}

// ------------------------------------------------------------------ Office_BGMove

void Office_BGMove::Read(engine::Fields& f) { f.GetRef("draging_image", draging_image); }

void Office_BGMove::OnBeginDrag(ui::PointerEventData&) {
    if (Object* img = draging_image.lock()) mousePos = img->anchoredPosition();
}

// Turns the pointer position into the parent's local space and puts the picture there, with y held
// at 0. A local x of 900 becomes 700, while -300 stays as it is. When the conversion fails the
// picture keeps its place.
void Office_BGMove::OnDrag(ui::PointerEventData& e) {
    Object* img = draging_image.lock();
    if (!img || !img->parent()) return;
    engine::Vec2 local;
    if (!ui::RectUtility::ScreenPointToLocalPointInRectangle(img->parent(), e.position, local)) return;
    img->SetAnchoredPosition({std::min(local.x, kMaxX), 0});
}

void Office_BGMove::OnEndDrag(ui::PointerEventData&) {}

// ------------------------------------------------------------------ Office_btnJump

void Office_btnJump::Start() {
    // Taken before the first hop, since JumpBtn uses it as the landing point; landing where it
    // started keeps the endless loop from drifting.
    btn_OriPos = object()->localPosition();
    JumpBtn();
}

void Office_btnJump::JumpBtn() {
    engine::tween::JumpLocal(gameObject(), btn_OriPos, 5, 1, 1.2f)->SetLoops(-1, engine::tween::LoopType::Yoyo);
}
