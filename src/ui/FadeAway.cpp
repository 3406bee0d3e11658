/*
 * Restarts a delayed fade from full alpha on each enable and hides the object when it ends; with
 * the defaults that is after 2 + 0.5 = 2.5 s.
 */
#include "ui/FadeAway.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Canvas.h"

ENGINE_COMPONENT(FadeAway, "FadeAway");

namespace tw = engine::tween;

void FadeAway::Read(engine::Fields& f) {
    f.Get("delay", delay);
    f.Get("duration", duration);
}

void FadeAway::OnEnable() {
    auto* group = object()->GetComponent<ui::CanvasGroup>();
    if (!group) {
        engine::Log::Error("FadeAway 需要 CanvasGroup: " + object()->Path());
        return;
    }
    group->alpha = 1;
    engine::Ref<engine::Object> self(object());
    fade_ = tw::Fade(group, 0.f, duration)->SetDelay(delay)->OnComplete([self] {
        if (engine::Object* o = self.lock()) o->SetActive(false);
    });
}

void FadeAway::OnDisable() {
    // Without this, a fade left from an earlier showing could hide the object too soon after it is
    // shown again.
    if (fade_) fade_->Kill();
    fade_.reset();
}
