/*
 * Runs subscribed callbacks once per frame from the engine's PostUpdate hook. Add puts an entry in
 * a shared list and sees to it that the hook is in place; Tick walks the list, calls what is due
 * and then removes the entries that have ended. An entry and the handle given to the caller share
 * one bool, so either side can end the subscription by clearing it.
 */
#include "platform/rx/Rx.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace rx {

namespace {

enum class Kind { EveryUpdate, Timer, Interval };

struct Entry {
    std::shared_ptr<bool> alive;
    bool bound = false;
    std::shared_ptr<engine::LifeToken> owner;
    Kind kind;
    float remaining = 0;
    float period = 0;
    long count = 0;
    int64_t createdFrame = 0;
    std::function<void()> fn;
    std::function<void(long)> tick;
};

struct State {
    bool installed = false;
    std::vector<Entry> entries;
};

State& S() {
    static State s;
    return s;
}

// A bound entry also needs a live owner token; one that was bound but has no token counts as
// ended.
bool Live(const Entry& e) { return *e.alive && (!e.bound || (e.owner && e.owner->alive)); }

void Tick() {
    State& s = S();
    const int64_t frame = engine::Time::frameCount();
    const float dt = engine::Time::deltaTime();
    // Entries added while ticking wait for the next frame.
    const size_t n = s.entries.size();
    // The second test covers a list that shrinks during a callback, as when the reset handler
    // swaps in an empty one.
    for (size_t i = 0; i < n && i < s.entries.size(); ++i) {
        // An entry made earlier in this same frame is skipped too, so the frame's delta is not
        // taken off a timer that has just started.
        if (!Live(s.entries[i]) || s.entries[i].createdFrame == frame) continue;
        // Copy out what runs: callbacks may add entries and move the vector.
        auto alive = s.entries[i].alive;
        try {
        switch (s.entries[i].kind) {
            case Kind::EveryUpdate: {
                auto fn = s.entries[i].fn;
                fn();
                break;
            }
            case Kind::Timer: {
                Entry& e = s.entries[i];
                e.remaining -= dt;
                if (e.remaining > 0) break;
                *e.alive = false;
                // The flag is already cleared here, so active() reads false inside the callback.
                auto fn = e.fn;
                fn();
                break;
            }
            case Kind::Interval: {
                s.entries[i].remaining -= dt;
                // One call per frame at most: a stall does not replay missed periods.
                if (s.entries[i].remaining > 0) break;
                Entry& e = s.entries[i];
                // The overshoot carries over to keep the average rate: with period 1, a remainder
                // of -0.2 becomes 0.8. After a stall, -2.4 becomes -1.4, still due, so a full
                // period starts instead. A period of 0 fires on every Tick.
                e.remaining += e.period;
                if (e.remaining <= 0) e.remaining = e.period;
                long k = e.count++;
                auto fn = e.tick;
                fn(k);
                break;
            }
        }
        } catch (const engine::ObjectGone& ex) {
            // A callback that reaches a destroyed object ends its subscription.
            engine::Log::Warning(std::string("subscription stopped: ") + ex.what());
            *alive = false;
        }
    }
    std::erase_if(s.entries, [](const Entry& e) { return !Live(e); });
}

void EnsureInstalled() {
    // Kept outside State because the reset handler replaces State, while the handler itself must
    // be registered just once.
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        engine::Engine::OnReset([] {
            for (auto& e : S().entries) *e.alive = false;
            S() = State{};
        });
    }
    if (S().installed || !engine::Engine::Exists()) return;
    S().installed = true;
    engine::Engine::Get().AddHook(engine::Hook::PostUpdate, Tick);
}

Subscription Add(const engine::Lifetime* owner, Kind kind, float seconds, std::function<void()> fn,
                 std::function<void(long)> tick) {
    EnsureInstalled();
    Entry e;
    e.alive = std::make_shared<bool>(true);
    e.bound = owner != nullptr;
    if (owner) e.owner = owner->lifeToken();
    e.kind = kind;
    e.remaining = seconds;
    e.period = seconds;
    e.createdFrame = engine::Engine::Exists() ? engine::Time::frameCount() : 0;
    e.fn = std::move(fn);
    e.tick = std::move(tick);
    // Made before the move below, which leaves e.alive empty.
    Subscription sub(e.alive);
    S().entries.push_back(std::move(e));
    return sub;
}

}  // namespace

Subscription EveryUpdate(const engine::Lifetime* owner, std::function<void()> fn) {
    return Add(owner, Kind::EveryUpdate, 0, std::move(fn), nullptr);
}

Subscription Timer(const engine::Lifetime* owner, float seconds, std::function<void()> fn) {
    return Add(owner, Kind::Timer, seconds, std::move(fn), nullptr);
}

Subscription Interval(const engine::Lifetime* owner, float period, std::function<void(long n)> fn) {
    return Add(owner, Kind::Interval, period, nullptr, std::move(fn));
}

int ActiveCount() {
    int n = 0;
    for (auto& e : S().entries) n += Live(e) ? 1 : 0;
    return n;
}

}  // namespace rx
