#pragma once
// Tweens of an object's transform and rect. Each lives no longer than its object.
// Rotations are degrees about z and take the shorter way round.
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace engine::tween {

TweenPtr MoveLocal(const Ref<Object>& obj, Vec3 end, float duration);
TweenPtr MoveLocalX(const Ref<Object>& obj, float end, float duration);
TweenPtr MoveLocalY(const Ref<Object>& obj, float end, float duration);
TweenPtr Move(const Ref<Object>& obj, Vec3 worldEnd, float duration);
TweenPtr MoveX(const Ref<Object>& obj, float worldEnd, float duration);
TweenPtr MoveY(const Ref<Object>& obj, float worldEnd, float duration);

TweenPtr ScaleTo(const Ref<Object>& obj, float end, float duration);  // all three axes
TweenPtr ScaleTo(const Ref<Object>& obj, Vec3 end, float duration);
TweenPtr ScaleX(const Ref<Object>& obj, float end, float duration);
TweenPtr ScaleY(const Ref<Object>& obj, float end, float duration);
TweenPtr ScaleZ(const Ref<Object>& obj, float end, float duration);

TweenPtr RotateTo(const Ref<Object>& obj, float worldDeg, float duration);
TweenPtr RotateLocal(const Ref<Object>& obj, float deg, float duration);

// The rect's size (sizeDelta).
TweenPtr SizeTo(const Ref<Object>& obj, Vec2 end, float duration);

// Shakes about the local position in the xy plane and comes back to it: about
// vibrato moves a second, each turning back from the last by up to randomness
// degrees either way, smaller and smaller towards the end when fadeOut is set.
// Shakes run linearly unless given another ease.
TweenPtr ShakePosition(const Ref<Object>& obj, float duration, Vec3 strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);
// The same for the local rotation, strength in degrees.
TweenPtr ShakeRotation(const Ref<Object>& obj, float duration, float strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);

// Moves the local position to end (with the tween's ease) while hopping
// numJumps times up by height (each hop rises and falls like a thrown ball).
TweenPtr JumpLocal(const Ref<Object>& obj, Vec3 end, float height, int numJumps, float duration);

}  // namespace engine::tween
