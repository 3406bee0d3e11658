/*
 * Takes a scale, an alpha or a position from its value at the time of the call to a target value,
 * with a step that runs each frame on the owning component. The public functions read the start
 * value and supply a setter, while Run does the timing, the easing and the end action.
 */
#include "scene/guiziAnim.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Time.h"
#include "scene/GuiziLinks.h"

namespace guiziAnim {

// Each curve gives 0 at t = 0 and 1 at t = 1, but the Back curves leave that range between: InBack
// is about -0.088 at t = 0.5, so a shrink first swells a little, and OutBack passes 1 before it
// settles.
float Apply(Ease e, float t) {
    constexpr float s = 1.70158f;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

namespace {

// Drives apply(eased 0..1) over seconds; calls done once at the end.
int Run(engine::Component* owner, engine::Object* target, float seconds, Ease ease,
        std::function<void(engine::Object*, float)> apply, std::function<void()> done) {
    if (!owner || !target) return 0;
    engine::Ref<engine::Object> ref(target);
    // The step is not mutable, so its clock lives behind a pointer; copies of the step share it.
    auto elapsed = std::make_shared<float>(0.f);
    auto step = [ref, elapsed, seconds, ease, apply = std::move(apply), done = std::move(done)]() {
        engine::Object* o = ref.lock();
        // A destroyed target ends the routine without calling done.
        if (!o) return false;
        *elapsed += engine::Time::deltaTime();
        // A duration of zero or less finishes on the first step and avoids the division. The clamp
        // makes the last step land exactly on the target.
        float t = seconds <= 0 ? 1.f : std::min(1.f, *elapsed / seconds);
        apply(o, Apply(ease, t));
        if (t < 1.f) return true;
        if (done) done();
        return false;
    };
    return owner->EveryFrame(std::move(step));
}

}  // namespace

int ScaleTo(engine::Component* owner, engine::Object* target, float to, float seconds, Ease ease,
            std::function<void()> done) {
    if (!target) return 0;
    // Only x is read, and it is then written to both x and y, so an uneven scale becomes uniform.
    float from = target->localScale().x;
    return Run(owner, target, seconds, ease,
               [from, to](engine::Object* o, float k) {
                   float v = from + (to - from) * k;
                   o->SetLocalScale({v, v, 1});
               },
               std::move(done));
}

int FadeTo(engine::Component* owner, engine::Object* target, float to, float seconds, std::function<void()> done) {
    if (!target) return 0;
    float from = GuiziLinks::get().pictureAlpha(target);
    return Run(owner, target, seconds, Ease::Linear,
               [from, to](engine::Object* o, float k) { GuiziLinks::get().setPictureAlpha(o, from + (to - from) * k); },
               std::move(done));
}

int MoveTo(engine::Component* owner, engine::Object* target, engine::Vec3 worldTo, float seconds, Ease ease,
           std::function<void()> done) {
    if (!target) return 0;
    engine::Vec3 from = target->position();
    return Run(owner, target, seconds, ease,
               [from, worldTo](engine::Object* o, float k) {
                   o->SetPosition({from.x + (worldTo.x - from.x) * k, from.y + (worldTo.y - from.y) * k,
                                   from.z + (worldTo.z - from.z) * k});
               },
               std::move(done));
}

}  // namespace guiziAnim
