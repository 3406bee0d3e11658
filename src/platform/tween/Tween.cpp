/*
 * Runs tweens from the engine's PostUpdate hook. New tweens wait in the manager's pending list,
 * join the active list at the next Update and are moved on by Goto, which starts them through
 * Begin, works out loop and progress, and passes these to Render by way of Show. A FnTween then
 * calls its apply function, while a Sequence moves its nested tweens with the same Goto. A tween
 * stops through Finish, which runs OnKill, or through Drop, which runs no callbacks; both clear
 * active_, and Update later removes it from the list.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <random>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine::tween {

// Drives the tweens that play by themselves. One that was placed in a sequence leaves the active
// list at the end of an Update, and from then on the sequence's items keep it alive.
struct Manager {
    std::vector<TweenPtr> active;
    // Made since the last update; they join at the start of the next one.
    std::vector<TweenPtr> pending;
    int hook = -1;
    std::mt19937 rng{12345};

    void Register(const TweenPtr& t) {
        // The hook is added with the first tween. Without an engine it stays -1, so the next tween
        // tries again.
        if (hook < 0) {
            if (!Engine::Exists()) {
                Log::Warning("tween made with no engine running; it will not play");
            } else {
                hook = Engine::Get().AddHook(Hook::PostUpdate, [this] { Update(); });
            }
        }
        pending.push_back(t);
    }

    void Update() {
        float dt = Time::deltaTime();
        active.insert(active.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
        pending.clear();
        // Callbacks only add to pending, so indices stay valid.
        for (size_t i = 0; i < active.size(); ++i) {
            TweenPtr t = active[i];
            if (!t->active_ || t->nested_) continue;
            t->Goto(t->position_ + dt);
            // Goto has already run OnComplete. The tween may have been killed by that handler,
            // hence the second look at active_.
            if (t->active_ && t->completeFired_ && !t->nested_) t->Finish();
        }
        std::erase_if(active, [](const TweenPtr& t) { return !t->active_ || t->nested_; });
    }

    // Walks into sequences, which have no target of their own. Tweens still waiting out a delay
    // count, a target can appear more than once, and the raw pointers do not keep the tokens
    // alive.
    static void Targets(const Tween& t, std::vector<const LifeToken*>& out) {
        if (!t.active_) return;
        if (t.hasTarget_ && t.life_) out.push_back(t.life_.get());
        if (auto* seq = dynamic_cast<const Sequence*>(&t))
            for (auto& item : seq->items_)
                if (item.tween) Targets(*item.tween, out);
    }

    void Reset() {
        active.clear();
        pending.clear();
        hook = -1;
        rng.seed(12345);
    }
};

namespace {
Manager& M() {
    static Manager m;
    return m;
}
// A new engine is a fresh start: its tweens begin from nothing.
const bool kResetRegistered = (Engine::OnReset([] { M().Reset(); }), true);

class FnTween : public Tween {
public:
    FnTween(float duration, std::shared_ptr<LifeToken> target, bool hasTarget, std::function<void()> startup,
            std::function<void(float, float)> apply)
        : Tween(duration, std::move(target), hasTarget), startup_(std::move(startup)), apply_(std::move(apply)) {}

private:
    void Startup() override {
        if (startup_) startup_();
    }
    // On odd yoyo loops p arrives already reversed, so the ease is mirrored too: a quarter into
    // such a loop it is evaluated at 0.75.
    void Render(float p, int) override { apply_(EaseOf(p), p); }

    std::function<void()> startup_;
    std::function<void(float, float)> apply_;
};
}  // namespace

// --- Tween

Tween::Tween(float duration, std::shared_ptr<LifeToken> target, bool hasTarget)
    : duration_(std::isfinite(duration) ? std::max(0.f, duration) : 0.f), life_(std::move(target)),
      hasTarget_(hasTarget) {
    (void)kResetRegistered;
    if (hasTarget_ && !TargetAlive()) {
        Log::Warning("tween made for a target that is already gone; it will not play");
        active_ = false;
    }
}

TweenPtr Tween::SetEase(Ease ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    delay_ = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    if (nested_ && loops < 0) {
        Log::Warning("a tween inside a sequence cannot loop without end; it plays once");
        loops = 1;
    }
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return shared_from_this();
}

TweenPtr Tween::OnKill(std::function<void()> fn) {
    onKill_ = std::move(fn);
    return shared_from_this();
}

// A zero-length tween counts as one loop even when set to repeat without end, so FullDuration
// stays finite and the tween can complete.
int Tween::LoopCount() const { return duration_ <= 0 ? 1 : loops_; }

float Tween::FullDuration() const {
    int loops = LoopCount();
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(loops);
}

bool Tween::Begin(float t) {
    if (!active_) return false;
    if (!TargetAlive()) {
        Drop();
        return false;
    }
    // Startup is run once, so later loops and rewinds reuse the first start values. During the
    // delay only position_ moves and nothing is shown: with a 1 s delay, t = 0.4 returns false.
    if (!started_) {
        if (t < delay_) {
            position_ = std::max(0.f, t);
            return false;
        }
        started_ = true;
        try {
            Startup();
        } catch (const std::exception& e) {
            Log::Error(std::string("tween start failed: ") + e.what());
            Drop();
            return false;
        }
    }
    return true;
}

void Tween::Show(int loop, float frac) {
    bool back = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    try {
        Render(back ? 1 - frac : frac, loop);
    } catch (const std::exception& e) {
        Log::Error(std::string("tween update failed: ") + e.what());
        Drop();
    }
}

void Tween::Goto(float t) {
    if (!Begin(t)) return;
    float full = FullDuration();
    t = std::clamp(t, 0.f, full);
    if (full - t < 1e-5f) t = full;  // sums of frame times fall just short
    position_ = t;
    int loops = LoopCount();
    int loop;
    float frac;
    if (duration_ <= 0 || t >= full) {
        // The end needs its own case: with a 1 s delay and 3 loops of 2 s, t = 7 would give n = 3,
        // the start of a fourth loop, instead of loop 2 at progress 1.
        loop = std::max(loops, 1) - 1;
        frac = 1;
    } else {
        // With those numbers t = 4 gives n = 1.5, so loop 1 at 0.5. The max covers a rewind into
        // the delay, which shows the start value.
        float n = std::max(0.f, t - delay_) / duration_;
        loop = static_cast<int>(n);
        frac = n - static_cast<float>(loop);
    }
    Show(loop, frac);
    if (!active_) return;
    if (t < full) {
        completeFired_ = false;  // a sequence rewound it
    } else if (!completeFired_) {
        // Set before the call, so a handler that kills its own tween with completion is not run a
        // second time.
        completeFired_ = true;
        Call(onComplete_, "OnComplete");
    }
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (complete) {
        if (loops_ >= 0 || duration_ <= 0) {
            Goto(FullDuration());
        } else if (Begin(std::max(position_, delay_))) {
            // Endless: the end value of the current (or next) forward pass.
            int loop = static_cast<int>(std::max(0.f, position_ - delay_) / duration_);
            // An odd yoyo loop runs backwards and would end on the start value, so the next
            // forward loop is shown instead: loop 3 becomes loop 4.
            if (loopType_ == LoopType::Yoyo && loop % 2 == 1) ++loop;
            Show(loop, 1);
        }
        if (!active_) return;
        if (!completeFired_) {
            completeFired_ = true;
            Call(onComplete_, "OnComplete");
            if (!active_) return;
        }
    }
    // The completion handler may have destroyed the target just now, and then OnKill must not run.
    if (!TargetAlive()) {
        Drop();
        return;
    }
    Finish();
}

void Tween::Drop() {
    if (!active_) return;
    active_ = false;
    Stopped(true);
}

void Tween::Finish() {
    if (!active_) return;
    // Cleared first, so a Kill coming from a handler returns at once. Stopped goes before OnKill,
    // so tweens inside a sequence run their handlers before the sequence runs its own.
    active_ = false;
    Stopped(false);
    Call(onKill_, "OnKill");
}

void Tween::Call(std::function<void()>& fn, const char* what) {
    auto f = fn;  // the handler may replace itself
    if (!f) return;
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("tween ") + what + " threw: " + e.what());
    }
}

// --- Sequence

Sequence::Sequence() : Tween(0, nullptr, false) { ease_ = Ease::Linear; }

// Fixes the item's place and length. The span is taken after an endless loop count is cut to 1,
// because an infinite span would make the sequence endless as well. Setting nested_ makes the
// manager skip the tween, and one that has already stopped takes up no time.
bool Sequence::Add(float at, const TweenPtr& t) {
    if (started_ || !active_) {
        Log::Warning("cannot add to a sequence that has started or stopped");
        return false;
    }
    if (!t || t.get() == this) return false;
    if (t->nested_ || t->started_) {
        Log::Warning("a tween that is playing or already in a sequence cannot be added to another");
        return false;
    }
    if (t->loops_ < 0) {
        Log::Warning("a tween inside a sequence cannot loop without end; it plays once");
        t->loops_ = 1;
    }
    t->nested_ = true;
    at = std::max(0.f, at);
    float span = t->active_ ? t->FullDuration() : 0;
    items_.push_back({at, span, t, {}});
    duration_ = std::max(duration_, at + span);
    return true;
}

SequencePtr Sequence::Append(const TweenPtr& t) {
    // Read before Add, which may extend duration_. Appending 2 s and joining 3 s puts both at 0
    // and makes the duration 3, so the next Append starts at 3.
    float at = duration_;
    if (Add(at, t)) lastStart_ = at;
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::Join(const TweenPtr& t) {
    Add(lastStart_, t);
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::Insert(float at, const TweenPtr& t) {
    Add(at, t);
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (!started_ && std::isfinite(seconds)) {
        // A Join after this starts together with the wait, not after it.
        lastStart_ = duration_;
        duration_ += std::max(0.f, seconds);
    }
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::AppendCallback(std::function<void()> fn) { return InsertCallback(duration_, std::move(fn)); }

SequencePtr Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (started_ || !active_) {
        Log::Warning("cannot add to a sequence that has started or stopped");
    } else if (fn) {
        at = std::max(0.f, at);
        items_.push_back({at, 0, nullptr, std::move(fn)});
        duration_ = std::max(duration_, at);
    }
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

void Sequence::Startup() {
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
    lastLoop_ = 0;
    lastS_ = 0;
}

void Sequence::Render(float p, int loop) {
    // Its callbacks most likely use the targets of its tweens: when one of them
    // is gone, the whole sequence goes.
    for (auto& it : items_)
        if (it.tween && !it.tween->TargetAlive()) {
            Drop();
            return;
        }
    float s = p * duration_;
    // A new loop first plays out the rest of the old pass, so a long frame does not skip the items
    // near its end. With Restart the nested tweens are then rewound; with Yoyo the timeline goes
    // on from the turning point, 0 or duration_.
    if (loop != lastLoop_) {
        bool wasBack = loopType_ == LoopType::Yoyo && lastLoop_ % 2 == 1;
        float end = wasBack ? 0 : duration_;
        Play(lastS_, end);
        if (!active_) return;
        for (auto& it : items_) it.fired = false;
        if (loopType_ == LoopType::Restart) {
            Rewind(0);
            lastS_ = 0;
        } else {
            lastS_ = end;
        }
        lastLoop_ = loop;
        if (!active_) return;
    }
    Play(lastS_, s);
    lastS_ = s;
}

// Runs the timeline from one time to another, in order of the items' times
// (backwards when running back).
void Sequence::Play(float from, float to) {
    bool forward = to >= from;
    int n = static_cast<int>(items_.size());
    for (int k = 0; k < n && active_; ++k) {
        Item& it = items_[forward ? k : n - 1 - k];
        if (!it.tween) {
            bool reached = forward ? it.at <= to : it.at >= to;
            if (reached && !it.fired) {
                it.fired = true;
                Call(it.fn, "sequence callback");
            }
            continue;
        }
        Tween& t = *it.tween;
        if (!t.active_) continue;
        // Both times are cut to the item's own range. An item at 1 with span 2, played from 1.5 to
        // 4, goes from 0.5 to 2 and so reaches its end although the frame ran past it.
        float lf = std::clamp(from - it.at, 0.f, it.span);
        float lt = std::clamp(to - it.at, 0.f, it.span);
        if (forward && to < it.at) continue;
        // Running back, a tween that has not started has no start value to return to.
        if (!forward && !t.started_) continue;
        if (lf == lt && t.started_) continue;  // untouched: leave the value to whoever owns it now
        t.Goto(lt);
    }
}

void Sequence::Rewind(float to) {
    // Goes from the last item to the first, so when two tweens drive the same value, the earlier
    // one writes its start value last and that value stays.
    for (auto i = items_.rbegin(); i != items_.rend() && active_; ++i)
        if (i->tween && i->tween->active_ && i->tween->started_) i->tween->Goto(to);
}

void Sequence::Stopped(bool quiet) {
    for (auto& it : items_) {
        if (!it.tween) continue;
        if (quiet) it.tween->Drop();
        else it.tween->Finish();
    }
}

// --- making tweens

TweenPtr detail::Make(float duration, std::shared_ptr<LifeToken> target, bool hasTarget, std::function<void()> startup,
                      std::function<void(float, float)> apply) {
    auto t = std::make_shared<FnTween>(duration, std::move(target), hasTarget, std::move(startup), std::move(apply));
    // A tween born without a live target is not registered, but the caller still gets a handle.
    if (t->active()) M().Register(t);
    return t;
}

float detail::Random01() { return std::uniform_real_distribution<float>(0.f, 1.f)(M().rng); }

SequencePtr MakeSequence() {
    auto s = std::make_shared<Sequence>();
    M().Register(s);
    return s;
}

int ActiveCount() {
    int n = 0;
    for (auto* list : {&M().active, &M().pending})
        for (auto& t : *list)
            if (t->active() && !t->inSequence()) ++n;
    return n;
}

std::vector<const LifeToken*> PlayingTargets() {
    std::vector<const LifeToken*> out;
    for (auto* list : {&M().active, &M().pending})
        for (auto& t : *list)
            if (!t->inSequence()) Manager::Targets(*t, out);
    return out;
}

void KillAll(bool complete) {
    // Works on a copy because handlers may make new tweens and so grow pending. Those new tweens
    // are not killed here, and nested ones stop through their sequence.
    std::vector<TweenPtr> all = M().active;
    all.insert(all.end(), M().pending.begin(), M().pending.end());
    for (auto& t : all)
        if (!t->inSequence()) t->Kill(complete);
}

}  // namespace engine::tween
