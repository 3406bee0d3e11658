#pragma once
// The few animations of the scene operations: scale, picture alpha and world
// move over a duration, each with an action at the end. They run as timed
// routines of an owning component, so they stop with it (a hidden or destroyed
// panel never finishes its animation; callers that must keep state save first).
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace guiziAnim {

enum class Ease { Linear, OutQuad, InBack, OutBack };

float Apply(Ease e, float t);

// Each returns the routine id on owner (0 when nothing started).
int ScaleTo(engine::Component* owner, engine::Object* target, float to, float seconds, Ease ease,
            std::function<void()> done = {});
int FadeTo(engine::Component* owner, engine::Object* target, float to, float seconds,
           std::function<void()> done = {});
int MoveTo(engine::Component* owner, engine::Object* target, engine::Vec3 worldTo, float seconds, Ease ease,
           std::function<void()> done = {});

}  // namespace guiziAnim
