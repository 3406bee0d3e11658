#include "minigames/btnClick.h"

#include "minigames/miniGameFrame.h"
#include "platform/engine/Fields.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(btnClick, "btnClick");
ENGINE_COMPONENT(btnClick_c, "btnClick_c");
ENGINE_COMPONENT(btnClick_one, "btnClick_one");

namespace {
engine::Object* Grandparent(engine::Object* o) { return o && o->parent() ? o->parent()->parent() : nullptr; }
}  // namespace

void btnClick::Start() {
    GuiziLinks::get().bindTap(this, object(), [this](engine::Object*) { Relay(); }, "onClick");
}

void btnClick::Relay() { minigame::SendClick1(Grandparent(object()), object()); }

void btnClick_c::OnPointerClick(ui::PointerEventData&) { minigame::SendClick1(Grandparent(object()), object()); }

void btnClick_one::OnPointerClick(ui::PointerEventData&) {
    minigame::SendClick1Transform(object()->parent(), object());
}
