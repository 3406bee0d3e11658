/*
 * Switches an object's active flag, comparing first so that an unchanged state makes no call.
 */
#include "core/Util.h"

void Util::SetActive(engine::Object* go, bool state) {
    if (go && go->activeSelf() != state) go->SetActive(state);
}

void Util::SetActive(const engine::Ref<engine::Object>& go, bool state) {
    engine::Object* o = go.get();
    if (o->activeSelf() != state) o->SetActive(state);
}
