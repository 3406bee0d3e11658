#include "platform/ui/EventTrigger.h"

#include "platform/engine/Fields.h"
#include "platform/ui/EventSystem.h"

namespace ui {

// The base of the event binders; templates place those, never it alone.

void EventTrigger::Awake() { EventSystem::Install(); }

}  // namespace ui
