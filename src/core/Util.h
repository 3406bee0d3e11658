#pragma once
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

class Util {
public:
    // Sets the object's own active flag only when it differs; a missing object is ignored.
    static void SetActive(engine::Object* go, bool state);
    // The same for a held object, which must still exist (throws engine::ObjectGone otherwise).
    static void SetActive(const engine::Ref<engine::Object>& go, bool state);
};
