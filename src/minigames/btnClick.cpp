#include "minigames/btnClick.h"

#include "core/EventBinder.h"
#include "minigames/miniGameFrame.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Selectable.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(btnClick, "btnClick");
ENGINE_COMPONENT(btnClick_c, "btnClick_c");
ENGINE_COMPONENT(btnClick_one, "btnClick_one");

namespace {
engine::Object* Grandparent(engine::Object* o) { return o && o->parent() ? o->parent()->parent() : nullptr; }

// Without 2D colliders a relay's "pointer up over its collider" is the UI click
// itself. When the game binds that click on the same object, the tap already
// reaches it: relaying too would make one tap two clicks.
bool ClickBoundHere(engine::Object* o) {
    if (auto* b = o->GetComponent<EventBinder>(); b && b->onClick) return true;
    if (auto* b = o->GetComponent<ui::Button>())
        return b->onClick().listenerCount() + b->onClick().persistentCount() > 0;
    return false;
}
}  // namespace

void btnClick::Start() {
    GuiziLinks::get().bindTap(object(), [this](engine::Object*) { Relay(); }, "onClick");
}

void btnClick::Relay() { minigame::SendClick1(Grandparent(object()), object()); }

void btnClick_c::OnPointerClick(ui::PointerEventData&) {
    if (ClickBoundHere(object())) return;
    minigame::SendClick1(Grandparent(object()), object());
}

void btnClick_one::OnPointerClick(ui::PointerEventData&) {
    if (ClickBoundHere(object())) return;
    minigame::SendClick1Transform(object()->parent(), object());
}
