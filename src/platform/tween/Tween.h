#pragma once
// Tweens: values animated over time on the frame clock.
//
// Every tween is advanced once per frame by Time::deltaTime() in the engine's
// PostUpdate hook, starting with the frame it was created in (one made inside a
// tween callback starts on the next frame). Start values are read when the delay
// is over, so a tween picks up wherever its target is by then. A zero-length
// tween completes on the next tween update.
//
// A tween made for a target (an object or a component) dies with it: once the
// target is destroyed the tween stops without touching it and without running
// its callbacks, which usually capture the target too.
//
// Handles are shared pointers and stay safe to hold and call after the tween
// has finished; calls on a finished tween do nothing.
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"

namespace engine::tween {

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // every other loop runs back
};

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenPtr SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    TweenPtr SetDelay(float seconds);
    // loops < 0 repeats without end. The delay comes once, before the first loop.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs once when the tween reaches its end, or is killed with completion.
    // An empty function removes the handler.
    TweenPtr OnComplete(std::function<void()> fn);
    // Runs once when the tween stops for any reason but the death of its target:
    // after completion, or when killed.
    TweenPtr OnKill(std::function<void()> fn);

    // Stops the tween. With complete, it first jumps to its end value (the end of
    // the first loop when it loops without end) and runs its completion.
    void Kill(bool complete = false);

    // Not yet finished, killed or dropped with its target.
    bool active() const { return active_; }
    bool completed() const { return completeFired_; }
    // One loop, without the delay.
    float duration() const { return duration_; }
    // Seconds played so far, the delay included.
    float elapsed() const { return position_; }
    bool inSequence() const { return nested_; }

protected:
    Tween(float duration, std::shared_ptr<LifeToken> target, bool hasTarget);

    // Reads the start values.
    virtual void Startup() {}
    // Shows the tween at progress p (0..1 within the current loop, running back
    // on the odd loops of a yoyo) for the given loop index.
    virtual void Render(float p, int loop) = 0;
    // The tween stopped; quiet when it was dropped without callbacks.
    virtual void Stopped(bool /*quiet*/) {}

    float EaseOf(float p) const { return Evaluate(ease_, p, overshoot_); }
    Ease ease_ = kDefaultEase;

private:
    friend class Sequence;
    friend struct Manager;

    bool TargetAlive() const { return !hasTarget_ || (life_ && life_->alive); }
    int LoopCount() const;
    float FullDuration() const;
    // Runs the startup once t has passed the delay; false when there is nothing to show.
    bool Begin(float t);
    // Moves to t seconds from the start (delay included); completes at the end.
    void Goto(float t);
    void Show(int loop, float frac);
    // Stops without callbacks (dead target, or a failing setter).
    void Drop();
    // Stops and runs OnKill.
    void Finish();
    void Call(std::function<void()>& fn, const char* what);

    float duration_;
    float delay_ = 0;
    float overshoot_ = kDefaultOvershoot;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::function<void()> onComplete_, onKill_;
    std::shared_ptr<LifeToken> life_;
    bool hasTarget_;
    bool active_ = true;
    bool started_ = false;
    bool completeFired_ = false;
    bool nested_ = false;
    float position_ = 0;
};

// A timeline of tweens, waits and callbacks, played as one tween. Items are
// placed when added, so set a tween's delay and loops before adding it; nested
// tweens read their start values when the timeline reaches them. The timeline
// runs linearly (SetEase has no effect on it) and dies, without callbacks, as
// soon as the target of any of its tweens is gone.
class Sequence : public Tween {
public:
    // Adds at the current end.
    SequencePtr Append(const TweenPtr& t);
    // Adds at the start of the last appended (or joined) item.
    SequencePtr Join(const TweenPtr& t);
    // Adds at the given time from the start.
    SequencePtr Insert(float at, const TweenPtr& t);
    SequencePtr AppendInterval(float seconds);
    SequencePtr AppendCallback(std::function<void()> fn);
    SequencePtr InsertCallback(float at, std::function<void()> fn);

    Sequence();

private:
    friend struct Manager;
    struct Item {
        float at;
        float span;
        TweenPtr tween;             // or
        std::function<void()> fn;  // a callback
        bool fired = false;
    };
    bool Add(float at, const TweenPtr& t);
    void Startup() override;
    void Render(float p, int loop) override;
    void Stopped(bool quiet) override;
    void Play(float from, float to);
    void Rewind(float to);

    std::vector<Item> items_;
    float lastStart_ = 0;
    int lastLoop_ = 0;
    float lastS_ = 0;
};

// --- making tweens

namespace detail {
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// A tween of start and apply functions: the base of every value tween.
// apply gets the eased progress and the raw progress of the loop.
TweenPtr Make(float duration, std::shared_ptr<LifeToken> target, bool hasTarget, std::function<void()> startup,
              std::function<void(float eased, float raw)> apply);

// Uniform in [0, 1), from the tween system's own generator (fixed seed per engine run).
float Random01();

template <class T>
std::shared_ptr<LifeToken> TokenOf(const Ref<T>& target) {
    T* p = target.lock();
    return p ? static_cast<const Lifetime*>(p)->lifeToken() : nullptr;
}

template <class V, class G, class S>
TweenPtr MakeValue(std::shared_ptr<LifeToken> target, bool hasTarget, G getter, S setter, V end, float duration) {
    auto start = std::make_shared<V>();
    return Make(
        duration, std::move(target), hasTarget, [start, getter]() mutable { *start = getter(); },
        [start, setter, end](float e, float) mutable { setter(Lerp(*start, end, e)); });
}
}  // namespace detail

// Tweens any value from getter() to end; V is float, Vec2, Vec3 or Color.
template <class V, class G, class S>
TweenPtr To(G getter, S setter, V end, float duration) {
    return detail::MakeValue<V>(nullptr, false, std::move(getter), std::move(setter), end, duration);
}

// The same, living no longer than target. A target that is already gone gives
// a tween that never runs.
template <class T, class V, class G, class S>
TweenPtr To(const Ref<T>& target, G getter, S setter, V end, float duration) {
    return detail::MakeValue<V>(detail::TokenOf(target), true, std::move(getter), std::move(setter), end, duration);
}

SequencePtr MakeSequence();

// Tweens that are playing (not counting those inside sequences).
int ActiveCount();
// The targets of the tweens playing now, those inside sequences included: what
// is in motion (or fading) at this moment.
std::vector<const LifeToken*> PlayingTargets();
// Stops every tween (at a scene change, for instance).
void KillAll(bool complete = false);

}  // namespace engine::tween
