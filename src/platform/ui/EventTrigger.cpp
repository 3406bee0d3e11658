#include "platform/ui/EventTrigger.h"

#include "platform/engine/Fields.h"
#include "platform/ui/EventSystem.h"

namespace ui {

ENGINE_COMPONENT(EventTrigger, "EventTrigger");

void EventTrigger::Awake() { EventSystem::Install(); }

}  // namespace ui
