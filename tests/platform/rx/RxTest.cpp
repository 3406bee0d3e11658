/*
 * Drives the rx timers, frame subscriptions and subjects by stepping a TestEngine by hand, so game
 * time moves only when a test calls Step or Frame. Callbacks bump local counters captured by
 * reference, and the tests compare these before and after a step. Each engine test builds its own
 * TestEngine first, since objects and subscriptions live on it; the subject test needs no engine.
 */
#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/rx/Rx.h"
#include "support/TestEngine.h"

using engine::Object;
using testing_support::TestEngine;

namespace {
constexpr float kFrame = 1.f / 30.f;
}

// The steps add up to 1 + 1.5 = 2.5 s, short of the 3 s delay, then 3.1 s, which is past it. The
// owner is inactive from the second step on, so the firing shows that hiding does not pause a
// timer.
TEST(Rx, TimerFiresOnceOnGameTimeAndKeepsRunningWhileOwnerHidden) {
    TestEngine eng;
    Object* o = Object::Create("owner");
    auto* c = o->AddComponent<engine::Component>();
    int fired = 0;
    rx::Timer(c, 3.f, [&] { ++fired; });
    eng->Step(1.f);
    o->SetActive(false);
    eng->Step(1.5f);
    EXPECT_EQ(fired, 0);
    eng->Step(0.6f);
    EXPECT_EQ(fired, 1);
    eng->Step(5.f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(rx::ActiveCount(), 0);
}

TEST(Rx, SubscriptionsEndWithTheirOwnerOrOnDispose) {
    TestEngine eng;
    Object* o = Object::Create("owner");
    int frames = 0, ticks = 0, timer = 0;
    rx::EveryUpdate(o, [&] { ++frames; });
    // With a null owner no object ends this subscription, so it outlives the destroyed owner and
    // stops only at Dispose.
    auto interval = rx::Interval(nullptr, 0.5f, [&](long) { ++ticks; });
    rx::Timer(o, 2.f, [&] { ++timer; });
    eng->Frame(kFrame);  // created outside a frame: counted from the first one
    EXPECT_EQ(frames, 1);
    eng->Step(1.0f);
    // One second holds about two half-second ticks; the tolerance of one allows for where frame
    // boundaries fall.
    EXPECT_NEAR(ticks, 2, 1);
    EXPECT_EQ(timer, 0);
    Object::Destroy(o);
    eng->Frame(kFrame);
    int at = frames;
    eng->Step(2.f);
    EXPECT_EQ(frames, at);
    EXPECT_EQ(timer, 0);
    EXPECT_GE(ticks, 5);
    interval.Dispose();
    int t = ticks;
    eng->Step(2.f);
    EXPECT_EQ(ticks, t);
}

TEST(Rx, CallbackReachingDestroyedObjectStopsItsSubscription) {
    TestEngine eng;
    Object* target = Object::Create("target");
    engine::Ref<Object> ref(target);
    int calls = 0;
    rx::EveryUpdate(nullptr, [&] {
        ++calls;
        ref->name();  // throws once the target is gone
    });
    eng->Frame(kFrame);
    Object::Destroy(target);
    eng->Frame(kFrame);
    eng->Frame(kFrame);
    eng->Frame(kFrame);
    EXPECT_LE(calls, 3);
    EXPECT_EQ(rx::ActiveCount(), 0);
}

TEST(Rx, BehaviorSubjectReplaysCurrentValueAndDistinctSkipsRepeats) {
    rx::BehaviorSubject<int> s(7);
    std::vector<int> got;
    auto sub = s.Subscribe([&](const int& v) { got.push_back(v); });
    s.OnNext(8);
    s.OnNextDistinct(8);
    s.OnNextDistinct(9);
    sub.Dispose();
    s.OnNext(10);
    EXPECT_EQ(got, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(s.Value(), 10);
    EXPECT_EQ(s.observerCount(), 0);
}
