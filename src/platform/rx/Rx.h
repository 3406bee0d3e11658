#pragma once
// Small reactive helpers: per-frame subscriptions and timers bound to an owner's
// lifetime, and behaviour subjects.
//
// Subscriptions run after the frame's Updates (engine PostUpdate hook), on scaled
// game time. A subscription bound to an owner ends when the owner is destroyed
// (not when it is disabled: timers keep running while their owner is hidden).
// Dispose() ends it early; dropping the Subscription handle does not.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"

namespace rx {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    void Dispose() {
        if (alive_) *alive_ = false;
    }
    bool active() const { return alive_ && *alive_; }

private:
    std::shared_ptr<bool> alive_;
};

// Disposes every subscription it holds when destroyed or cleared.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Clear(); }
    void Add(Subscription s) { subs_.push_back(std::move(s)); }
    void Clear() {
        for (auto& s : subs_) s.Dispose();
        subs_.clear();
    }

private:
    std::vector<Subscription> subs_;
};

// owner may be null (lives until disposed or the Engine ends).
// fn runs every frame, starting with the next frame's update.
Subscription EveryUpdate(const engine::Lifetime* owner, std::function<void()> fn);
// One call after seconds of game time.
Subscription Timer(const engine::Lifetime* owner, float seconds, std::function<void()> fn);
// Calls every period seconds (the first after one period) until disposed; n counts from 0.
Subscription Interval(const engine::Lifetime* owner, float period, std::function<void(long n)> fn);

// Number of live subscriptions (tests).
int ActiveCount();

// A value with observers: a new observer is called at once with the current value.
template <class T>
class BehaviorSubject {
public:
    explicit BehaviorSubject(T initial = T{}) : value_(std::move(initial)) {}
    const T& Value() const { return value_; }
    void OnNext(T v) {
        value_ = std::move(v);
        Notify();
    }
    // Notifies only when the value differs from the current one.
    void OnNextDistinct(T v) {
        if (v == value_) return;
        OnNext(std::move(v));
    }
    Subscription Subscribe(std::function<void(const T&)> fn) {
        auto alive = std::make_shared<bool>(true);
        observers_.push_back({alive, std::move(fn)});
        observers_.back().second(value_);
        return Subscription(alive);
    }
    int observerCount() const {
        int n = 0;
        for (auto& o : observers_) n += *o.first ? 1 : 0;
        return n;
    }

private:
    void Notify() {
        auto snapshot = observers_;
        for (auto& [alive, fn] : snapshot)
            if (*alive) fn(value_);
        std::erase_if(observers_, [](auto& o) { return !*o.first; });
    }
    T value_;
    std::vector<std::pair<std::shared_ptr<bool>, std::function<void(const T&)>>> observers_;
};

}  // namespace rx
