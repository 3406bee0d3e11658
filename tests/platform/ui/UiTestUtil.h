#pragma once
// Building UI trees in code and tapping them through the real input path.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace uitest {

inline constexpr float kFrame = 1.f / 30.f;

// A full-screen canvas root.
inline engine::Object* MakeCanvas(const std::string& name, int order = 0) {
    auto* o = engine::Object::Create(name);
    o->SetSizeDelta({engine::Input::kReferenceWidth, engine::Input::kReferenceHeight});
    o->AddComponent<ui::Canvas>()->sortingOrder = order;
    return o;
}

// A rect centred at screen point (x, y) of the given size, with an Image when raycast is true.
inline engine::Object* MakeRect(const std::string& name, engine::Object* parent, float x, float y, float w, float h,
                                bool image = true) {
    auto* o = engine::Object::Create(name, parent);
    o->SetSizeDelta({w, h});
    engine::Vec2 world = engine::Input::ScreenToWorld({x, y});
    engine::Vec2 local = parent ? parent->WorldToLocal(world) : world;
    o->SetAnchoredPosition(local);
    if (image) o->AddComponent<ui::Image>();
    return o;
}

inline void Tap(engine::Engine& e, float x, float y) {
    engine::Input::Push({engine::PointerEventType::Down, {x, y}});
    e.Frame(kFrame);
    engine::Input::Push({engine::PointerEventType::Up, {x, y}});
    e.Frame(kFrame);
}

inline void Drag(engine::Engine& e, engine::Vec2 from, engine::Vec2 to, int steps = 5) {
    engine::Input::Push({engine::PointerEventType::Down, from});
    e.Frame(kFrame);
    for (int i = 1; i <= steps; ++i) {
        engine::Input::Push({engine::PointerEventType::Move, engine::Vec2::Lerp(from, to, float(i) / steps)});
        e.Frame(kFrame);
    }
    engine::Input::Push({engine::PointerEventType::Up, to});
    e.Frame(kFrame);
}

}  // namespace uitest
