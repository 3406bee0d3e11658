#pragma once
// Easing curves: the standard Penner set. Each maps progress 0..1 to an eased
// value that starts at 0 and ends at 1 (Back and Elastic leave the range between).
namespace engine::tween {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// Ease of every tween that does not set one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the Back curves overshoot.
inline constexpr float kDefaultOvershoot = 1.70158f;

float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine::tween
