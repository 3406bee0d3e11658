/*
 * Holds small, independent UI components: markers at taps, buttons that change while pressed, a
 * sliding panel, running loading dots, a random tip and a button that taps itself. They work on
 * references found in Start or read from the template's fields, and lock them before use because
 * the objects may be gone. Effects that take time run in tweens, delayed calls or per-frame
 * functions, so their callbacks have to cope with objects or components that ended in the
 * meantime.
 */
#include "ui/uiEffects.h"

#include "core/GameManager.h"
#include "core/NewEventInterface.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

ENGINE_COMPONENT(sc_clickEffivt, "sc_clickEffivt");
ENGINE_COMPONENT(clickEffect, "clickEffect");
ENGINE_COMPONENT(BoxButton, "BoxButton");
ENGINE_COMPONENT(showGX, "showGX");
ENGINE_COMPONENT(loadingText, "loadingText");
ENGINE_COMPONENT(randomShowTip, "randomShowTip");
ENGINE_COMPONENT(AutoClick, "AutoClick");
ENGINE_COMPONENT(loginBar, "loginBar");
ENGINE_COMPONENT(avatarTalk, "avatarTalk");
ENGINE_COMPONENT(showADMoveImage, "showADMoveImage");

namespace tw = engine::tween;
using engine::Object;
using engine::Ref;

// ------------------------------------------------------------------ tap markers

void sc_clickEffivt::Start() {
    root = Object::Find("Canvas_ui");
    if (Object* r = root.lock()) canvas = r->GetComponent<ui::Canvas>();
    profbs = engine::Resources::TemplateExists(kTemplate);
}

void sc_clickEffivt::Update() {
    // The marker appears when the button is released, not when it is pressed.
    if (!engine::Input::GetMouseButtonUp(0)) return;
    if (!profbs) profbs = engine::Resources::TemplateExists(kTemplate);
    Object* r = root.lock();
    // The canvas is searched again when the old one is gone, so markers keep working once a new
    // "Canvas_ui" exists.
    if (!r) r = (root = Object::Find("Canvas_ui")).lock();
    if (!profbs || !r) return;
    engine::Vec2 local{};
    // The marker becomes a child of the canvas, so the screen position must first be turned into
    // the canvas's local coordinates.
    if (!ui::RectUtility::ScreenPointToLocalPointInRectangle(r, engine::Input::mousePosition(), local)) return;
    Object* marker = engine::Resources::Instantiate(kTemplate, r);
    if (!marker) return;
    marker->SetLocalPosition({local.x, local.y, 0});
    showItem = marker;
}

void clickEffect::Start() {
    cl = this;
    // The depth scale is the marker's timer.
    Ref<Object> self(object());
    tw::ScaleZ(self, 1.f, 0.5f)->OnComplete([self] {
        if (Object* o = self.lock()) Object::Destroy(o);
    });
}

// ------------------------------------------------------------------ sprite buttons

void BoxButton::Read(engine::Fields& f) {
    f.Get("name", name);
    int t = 0;
    if (f.Get("btnType", t)) {
        // The range is checked before the cast; a number such as 3 is reported and btnType keeps
        // its earlier value.
        if (t >= 0 && t <= 2)
            btnType = static_cast<BTN_TYPE>(t);
        else
            f.Error("btnType", "expected 0, 1 or 2");
    }
    f.GetRef("trs", trs);
    std::string path;
    // Leaving the field out is no error; a path that yields no sprite is.
    if (f.Get("clickedSprite", path) && !(clickedSprite = engine::Resources::LoadSprite(path)))
        f.Error("clickedSprite", "no such sprite: " + path);
    f.Get("color", color);
}

void BoxButton::Start() {
    render = GetComponent<ui::SpriteRenderer>();
    // The sprite is remembered once, here. One that is set later by other code is replaced by this
    // one at the next release.
    if (ui::SpriteRenderer* r = render.lock()) defauleSprite = r->sprite();
}

void BoxButton::OnPointerDown(ui::PointerEventData&) {
    ui::SpriteRenderer* r = render.lock();
    if (!r) return;
    if (btnType == BTN_TYPE::贴图改变) r->SetSprite(clickedSprite);
    else if (btnType == BTN_TYPE::颜色改变) r->color = color;
}

void BoxButton::OnPointerUp(ui::PointerEventData&) {
    ui::SpriteRenderer* r = render.lock();
    if (!r) return;
    // In colour mode the release sets white, whatever tint the sprite had before the press.
    if (btnType == BTN_TYPE::贴图改变) r->SetSprite(defauleSprite);
    else if (btnType == BTN_TYPE::颜色改变) r->color = engine::Color::White();
}

// ------------------------------------------------------------------ information panel

void showGX::Start() {
    root = object()->FindChild("gx");
    closeBtn = object()->FindChild("gx/closeBtn");
    about_btn = object()->FindChild("about_btn");
    // The place before the first slide is kept as the closed position, to which Close returns.
    if (Object* r = root.lock()) startPOS = r->localPosition();
    if (Object* b = about_btn.lock()) {
        b->GetOrAddComponent<ui::Button>();
        NewEventInterface::AddOnEvent(this, b, [this](Object*) { Open(); }, "ButtononClick");
    }
    if (Object* b = closeBtn.lock()) {
        b->GetOrAddComponent<ui::Button>();
        NewEventInterface::AddOnEvent(this, b, [this](Object*) { Close(); }, "ButtononClick");
    }
}

void showGX::Open() {
    Object* r = root.lock();
    if (!r) return;
    r->SetActive(true);
    tw::MoveLocalX(root, 28.f, 0.5f)->SetEase(tw::Ease::OutBack);
}

void showGX::Close() {
    // The flag stays set while the panel slides out, so further taps do not start the slide again.
    if (isClick || !root) return;
    isClick = true;
    tw::MoveLocalX(root, startPOS.x, 0.5f)->SetEase(tw::Ease::InBack)->OnComplete(engine::Owned(this, [this] {
        // The panel is hidden only after the slide has ended, or the movement would not be seen.
        if (Object* r = root.lock()) r->SetActive(false);
        isClick = false;
    }));
}

// ------------------------------------------------------------------ loading dots

void loadingText::Start() {
    tt = GetComponent<ui::Text>();
    Type();
}

void loadingText::Type() {
    ui::Text* t = tt.lock();
    if (!t) return;
    t->SetText("");
    // The loop keeps itself going: when the five dots are typed, Type runs again, empties the text
    // and starts over. It stops if the text component is gone.
    dt = tw::TypeText(t, ".....", 1.f)->OnComplete(engine::Owned(this, [this] { Type(); }));
}

void loadingText::OnDestroy() {
    // Removing the callback keeps the tween from starting another round for a destroyed component.
    if (dt) dt->OnComplete(nullptr);
}

// ------------------------------------------------------------------ random tip

std::mt19937& randomShowTip::Random() {
    // The generator is seeded at the first call and then shared, so later picks continue one
    // sequence.
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

void randomShowTip::Read(engine::Fields& f) { f.GetRefs("items", items); }

void randomShowTip::Start() {
    // Everything is hidden first, so at most one item is visible afterwards.
    for (auto& i : items)
        if (Object* o = i.lock()) o->SetActive(false);
    // With an empty list, size() - 1 would wrap around to a huge upper bound.
    if (items.empty()) return;
    std::uniform_int_distribution<size_t> pick(0, items.size() - 1);
    if (Object* o = items[pick(Random())].lock()) o->SetActive(true);
}

// ------------------------------------------------------------------ self-tapping button

void AutoClick::Read(engine::Fields& f) {
    f.Get("clickDelay", clickDelay);
    f.GetRef("clickButton", clickButton);
    f.Get("isOnEnableClick", isOnEnableClick);
}

// This runs at each enabling, so the tap is repeated whenever the object is switched on again.
void AutoClick::OnEnable() {
    if (!isOnEnableClick) return;
    Object* b = clickButton.lock();
    if (!b) {
        engine::Log::Info("AutoClick 没有 clickButton");
        return;
    }
    b->SetActive(true);
    After(clickDelay, [this] {
        // The button may vanish during the delay, so it is looked up again before the tap.
        if (Object* btn = clickButton.lock()) ui::EventSystem::ExecutePointerClick(btn);
    });
}

// ------------------------------------------------------------------ no behaviour

void loginBar::Read(engine::Fields& f) {
    f.GetRef("icon", icon);
    f.GetRef("bar", bar);
}

void showADMoveImage::Start() {
    // The countdown lives in the lambda's own capture, hence mutable. It starts at 0, so the first
    // frame already makes the call, and later ones follow about a second apart.
    EveryFrame([this, next = 0.f]() mutable {
        next -= engine::Time::deltaTime();
        if (next <= 0) {
            next = 1.f;
            GameManager::GetInstance();
        }
        return true;
    });
}
