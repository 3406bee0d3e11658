#pragma once
// Fades its object out a while after it is shown, then hides it: for captions
// and notes that should not stay over what the player opens next. Needs a
// CanvasGroup on the same object (the whole subtree fades together).
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

class FadeAway : public engine::Component {
public:
    float delay = 2;        // seconds fully shown
    float duration = 0.5f;  // seconds of the fade

    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::tween::TweenPtr fade_;
};
