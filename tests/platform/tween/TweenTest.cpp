/*
 * Runs tweens inside a TestEngine, advances time by hand and checks the values, callback counts
 * and active count that result. Apart from the pure curve check, each test makes its engine before
 * any object or tween, then builds a tween by chaining setters on the call that created it. Values
 * move when a frame runs, or at once when Kill(true) completes a tween. Most tests step in eighths
 * of a second, so a one-second tween ends exactly on the eighth frame and an expected value can be
 * worked out from the frame count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/Tween.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace engine::tween;
using testing_support::TestEngine;

namespace {
// Frames of 1/8 s keep the sums of frame times exact.
constexpr float kDt = 0.125f;

// Eight frames make one second: a count of 4 is half a second and a count of 10 is 1.25 s.
void Frames(TestEngine& eng, int n) {
    for (int i = 0; i < n; ++i) eng->Frame(kDt);
}
}  // namespace

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    // Walks the enum by integer value, so it relies on Linear being first, InOutBounce being last
    // and no gaps between them. A curve declared after InOutBounce is not checked until this bound
    // moves.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 0), 0);
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 1), 1);
        // Catches a curve that reaches 1 just by a special case at the end and would visibly jump
        // on the last frame.
        EXPECT_GT(Evaluate(static_cast<Ease>(e), 0.999f), 0.9f);
    }
    // 1 - (1 - 0.5)^2 = 0.75, which later tests use for the halfway point of a tween with no ease
    // set.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0);  // pulls back before it goes
}

TEST(Tween, OutBackOvershootsThenSettlesAtTheEndInItsDuration) {
    TestEngine eng;
    Object* o = Object::Create("o");
    int done = 0;
    MoveLocalX(o, 10, 1)->SetEase(Ease::OutBack)->OnComplete([&] { ++done; });
    float peak = 0;
    // Seven frames stop at 0.875 s, one short of the end, so the peak is taken while the tween
    // still runs and done must still be 0.
    for (int i = 0; i < 7; ++i) {
        eng->Frame(kDt);
        peak = std::max(peak, o->localPosition().x);
    }
    EXPECT_GT(peak, 10.5f);
    EXPECT_EQ(done, 0);
    eng->Frame(kDt);  // 1 s
    EXPECT_FLOAT_EQ(o->localPosition().x, 10);
    EXPECT_EQ(done, 1);
    // The finished tween has to leave the active list in the same frame that completes it.
    EXPECT_EQ(ActiveCount(), 0);
}

TEST(Tween, DefaultEaseIsOutQuadAndStartIsReadAfterTheDelay) {
    TestEngine eng;
    Object* o = Object::Create("o");
    MoveLocal(o, {8, 0, 0}, 1)->SetDelay(0.5f);
    // A quarter second, half of the delay, so the object is moved while the tween is still
    // waiting.
    Frames(eng, 2);
    o->SetLocalPosition({4, 0, 0});  // moved before the delay ends: the tween starts from here
    // Two frames use up the delay and four reach the middle of the move, where the default curve
    // gives 0.75. Starting from 4 the result is 4 + (8 - 4) * 0.75 = 7; a start read at creation
    // would give 6.
    Frames(eng, 2 + 4);              // 0.5 s delay, then half of the move
    EXPECT_FLOAT_EQ(o->localPosition().x, 4 + 4 * 0.75f);
}

TEST(Tween, KillWithCompletionJumpsToTheEndAndRunsItsCallbackOnce) {
    TestEngine eng;
    Object* o = Object::Create("o");
    int completes = 0, kills = 0;
    auto t = ScaleTo(o, 3, 1)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
    eng->Frame(kDt);
    // Completing early writes the end value at once, without waiting for a frame, and runs both
    // callbacks. The two later kills and ten more frames must add nothing to either count.
    t->Kill(true);
    EXPECT_EQ(o->localScale(), Vec3(3, 3, 3));
    t->Kill(true);
    t->Kill();
    Frames(eng, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t->active());

    // Without completion the value stays where it was.
    completes = kills = 0;
    // Starts from the scale of 3 left by the first half. OnKill still runs for a plain kill, while
    // OnComplete does not.
    auto u = ScaleTo(o, 1, 1)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
    Frames(eng, 4);
    // Read just before the kill, so the check holds whatever curve the tween uses.
    float mid = o->localScale().x;
    u->Kill();
    Frames(eng, 10);
    EXPECT_FLOAT_EQ(o->localScale().x, mid);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
}

TEST(Tween, CompletingAnEndlessLoopStopsAtItsEndValue) {
    TestEngine eng;
    Object* o = Object::Create("o");
    int completes = 0;
    auto t = MoveLocalX(o, 10, 1)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo)->OnComplete([&] { ++completes; });
    // 1.5 s is halfway through the second, backward pass, where x is 5. An endless loop has no
    // last pass, so completion goes to the forward end value, 10, and not back to 0.
    Frames(eng, 12);  // on the way back
    t->Kill(true);
    EXPECT_FLOAT_EQ(o->localPosition().x, 10);
    EXPECT_EQ(completes, 1);
}

TEST(Tween, StopsWithoutTouchingADestroyedTarget) {
    TestEngine eng;
    Object* o = Object::Create("o");
    // One counter is shared by the complete, kill and sequence callbacks, so a zero at the end
    // proves that none of them ran.
    int calls = 0;
    auto t = MoveLocal(o, {5, 5, 0}, 1)->OnComplete([&] { ++calls; })->OnKill([&] { ++calls; });
    auto s = MakeSequence()->Append(RotateLocal(o, 90, 1))->AppendCallback([&] { ++calls; });
    Frames(eng, 2);
    Object::DestroyImmediate(o);  // freed: any touch shows up under the address sanitizer
    Frames(eng, 20);
    EXPECT_FALSE(t->active());
    EXPECT_FALSE(s->active());
    EXPECT_EQ(calls, 0);
    t->Kill(true);  // still safe on the handle
    EXPECT_EQ(calls, 0);

    // A target already gone at creation gives a tween that never plays.
    Object* p = Object::Create("p");
    // The handle is taken while the object still exists, so the tween receives a reference that
    // has gone stale and not a dangling raw pointer.
    Ref<Object> gone(p);
    Object::DestroyImmediate(p);
    auto dead = MoveLocal(gone, {1, 1, 0}, 1)->OnComplete([&] { ++calls; });
    Frames(eng, 10);
    EXPECT_FALSE(dead->active());
    EXPECT_EQ(calls, 0);
}

TEST(Tween, ZeroLengthCompletesOnTheNextTweenUpdate) {
    TestEngine eng;
    float v = 0;
    std::vector<std::string> log;
    // Even with a duration of 0 nothing is written at creation: v is still 0 until a frame runs.
    // The inner tween is created from the first one's completion callback, so it takes a second
    // frame to reach 2.
    To([&] { return v; }, [&](float x) { v = x; }, 1.f, 0)->OnComplete([&] {
        log.push_back("first");
        // Made inside a tween update: waits for the next one.
        To([&] { return v; }, [&](float x) { v = x; }, 2.f, 0)->OnComplete([&] { log.push_back("second"); });
    });
    EXPECT_EQ(v, 0);
    eng->Frame(kDt);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    eng->Frame(kDt);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(Sequence, RunsItemsInTimeOrderWithIntervals) {
    TestEngine eng;
    Object* o = Object::Create("o");
    std::vector<std::string> log;
    // The returned callback keeps the log by reference but copies the text pointer, which stays
    // valid because the callers pass string literals.
    auto at = [&](const char* what) { return [&log, what] { log.push_back(what); }; };
    // The first move covers 0 to 1 s with the scale joined over 0 to 0.5 s. The interval lasts
    // until 1.5 s, where the callback fires, and the second move fills 1.5 to 2.5 s.
    // InsertCallback takes a time on the sequence's own clock, so this one is added last yet
    // logged first, at 0.25 s.
    auto seq = MakeSequence()
                   ->Append(MoveLocalX(o, 10, 1)->SetEase(Ease::Linear)->OnComplete(at("moved")))
                   ->Join(ScaleTo(o, 2, 0.5f)->SetEase(Ease::Linear))
                   ->AppendInterval(0.5f)
                   ->AppendCallback(at("callback"))
                   ->Append(MoveLocalX(o, 0, 1)->SetEase(Ease::Linear))
                   ->InsertCallback(0.25f, at("inserted"));
    seq->OnComplete(at("done"));

    Frames(eng, 4);  // 0.5 s: both joined tweens run at once
    EXPECT_FLOAT_EQ(o->localPosition().x, 5);
    EXPECT_FLOAT_EQ(o->localScale().x, 2);
    EXPECT_EQ(log, std::vector<std::string>{"inserted"});
    Frames(eng, 6);  // 1.25 s: in the interval
    EXPECT_FLOAT_EQ(o->localPosition().x, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"inserted", "moved"}));
    // Sixteen frames in all. The second move is 0.5 s in, halfway from 10 to 0; had it read its
    // start when it was built, it would have had nothing to move from.
    Frames(eng, 6);  // 2 s: the second move started from where the first ended
    EXPECT_FLOAT_EQ(o->localPosition().x, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"inserted", "moved", "callback"}));
    Frames(eng, 4);
    EXPECT_FLOAT_EQ(o->localPosition().x, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"inserted", "moved", "callback", "done"}));
    EXPECT_FALSE(seq->active());
    EXPECT_EQ(ActiveCount(), 0);
}

TEST(Sequence, OneLongFrameStillRunsEverythingInOrder) {
    TestEngine eng;
    Object* o = Object::Create("o");
    std::vector<float> seen;
    MakeSequence()
        ->Append(MoveLocalX(o, 4, 0.1f))
        ->AppendCallback([&] { seen.push_back(o->localPosition().x); })
        ->Append(MoveLocalX(o, 9, 0.1f))
        ->AppendCallback([&] { seen.push_back(o->localPosition().x); });
    // The whole sequence lasts 0.2 s, so it fits in this one frame. Each callback must see the
    // move before it finished and the next one not yet applied, hence 4 and then 9.
    eng->Frame(0.3f);
    EXPECT_EQ(seen, (std::vector<float>{4, 9}));
}

TEST(Loops, YoyoRunsBackOnOddLoopsAndRestartJumpsBack) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expect;  // x at 0.25 s steps from 0.25 to 3 s
    };
    // An odd number of yoyo passes ends at 10 and an even number at 0. The lists are all 12
    // samples long, so shorter runs repeat their final value to show that a finished tween leaves
    // x alone.
    const Case cases[] = {
        {LoopType::Yoyo, 3, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10}},
        {LoopType::Yoyo, 2, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 0, 0, 0, 0}},
        {LoopType::Restart, 2, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10, 10, 10, 10, 10}},
    };
    for (const auto& c : cases) {
        // Packs type and loop count into one number for the failure message; the counts stay below
        // 10, so cases cannot share a label.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        TestEngine eng;
        Object* o = Object::Create("o");
        int completes = 0;
        MoveLocalX(o, 10, 1)->SetEase(Ease::Linear)->SetLoops(c.loops, c.type)->OnComplete([&] { ++completes; });
        std::vector<float> xs;
        for (int i = 0; i < 12; ++i) {
            // Two frames are 0.25 s, which is 2.5 units of a linear move over 10.
            Frames(eng, 2);
            xs.push_back(o->localPosition().x);
        }
        // A restart loop shows the start at the loop boundary.
        EXPECT_EQ(xs, c.expect);
        EXPECT_EQ(completes, 1);
    }
}

TEST(Loops, EndlessYoyoJumpBouncesInPlace) {
    TestEngine eng;
    Object* o = Object::Create("o");
    o->SetLocalPosition({3, 1, 0});
    // The target is the object's own position, so x must hold at 3 while y rises from 1 to about 6
    // and returns.
    auto t = JumpLocal(o, o->localPosition(), 5, 1, 1.2f)->SetLoops(-1, LoopType::Yoyo);
    float top = 0;
    // 200 frames of 0.05 s are 10 s, more than eight passes of 1.2 s, enough for drift between
    // loops to show up.
    for (int i = 0; i < 200; ++i) {
        eng->Frame(0.05f);
        top = std::max(top, o->localPosition().y);
        EXPECT_FLOAT_EQ(o->localPosition().x, 3);
        EXPECT_GE(o->localPosition().y, 1 - 1e-4f);
    }
    // The tolerance is wide because a frame need not fall exactly on the highest point.
    EXPECT_NEAR(top, 6, 0.05f);
    EXPECT_TRUE(t->active());
    t->Kill();
}

TEST(Shake, StaysWithinStrengthAndComesBack) {
    TestEngine eng;
    Object* o = Object::Create("o");
    o->SetLocalPosition({1, 2, 3});
    o->SetLocalRotation(30);
    ShakePosition(o, 1, {4, 2, 0});
    int ended = 0;
    ShakeRotation(o, 1, 20)->OnComplete([&] { ++ended; });
    bool moved = false;
    for (int i = 0; i < 7; ++i) {
        eng->Frame(kDt);
        Vec3 p = o->localPosition();
        // Strength is a limit per axis around the starting value: 4 on x and 2 on y, while the
        // rotation shaken at the same time has 20 degrees around 30.
        EXPECT_LE(std::fabs(p.x - 1), 4 + 1e-4f);
        EXPECT_LE(std::fabs(p.y - 2), 2 + 1e-4f);
        EXPECT_LE(std::fabs(o->localRotation() - 30), 20 + 1e-4f);
        // Without this the limits above would also pass for a shake that does nothing.
        moved = moved || p.x != 1;
    }
    EXPECT_TRUE(moved);
    // The eighth frame ends both shakes, which must put back the starting values and not stop at
    // the last offset.
    eng->Frame(kDt);
    EXPECT_EQ(o->localPosition(), Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(o->localRotation(), 30);
    EXPECT_EQ(ended, 1);
}

TEST(Tween, RotationTakesTheShorterWayAndRectSizeTweens) {
    TestEngine eng;
    Object* o = Object::Create("o");
    o->SetLocalRotation(350);
    // From 350 to 10 the short way is +20, not -340. The angle is not wrapped on the way, so it
    // reads 360 halfway and 370 at the end.
    RotateLocal(o, 10, 1)->SetEase(Ease::Linear);
    o->SetSizeDelta({100, 20});
    SizeTo(o, {363.24f, 32}, 1);
    Frames(eng, 4);
    EXPECT_FLOAT_EQ(o->localRotation(), 360);
    Frames(eng, 4);
    EXPECT_FLOAT_EQ(o->localRotation(), 370);
    EXPECT_EQ(o->sizeDelta(), Vec2(363.24f, 32));
}

TEST(Tween, NewEngineStartsWithNoTweens) {
    // Held by pointer so that the first engine can be destroyed in the middle of the test, before
    // the second is made.
    auto eng = std::make_unique<TestEngine>();
    float v = 0;
    To([&] { return v; }, [&](float x) { v = x; }, 1.f, 5);
    EXPECT_EQ(ActiveCount(), 1);
    eng.reset();
    TestEngine fresh;
    // ActiveCount takes no engine, so a tween left over from the first one would show here, and
    // the next frame would change v.
    EXPECT_EQ(ActiveCount(), 0);
    fresh->Frame(kDt);
    EXPECT_EQ(v, 0);
}

TEST(Sequence, LoopsRewindItsTweensAndRepeatItsCallbacks) {
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        SCOPED_TRACE(static_cast<int>(type));
        TestEngine eng;
        Object* o = Object::Create("o");
        int calls = 0;
        auto seq = MakeSequence()->Append(MoveLocalX(o, 10, 1)->SetEase(Ease::Linear))->AppendCallback([&] { ++calls; });
        seq->SetLoops(2, type);
        // A quarter into the second pass: a restart has gone from 0 to 2.5, a yoyo back from 10 to
        // 7.5.
        Frames(eng, 10);  // 1.25 s
        EXPECT_FLOAT_EQ(o->localPosition().x, type == LoopType::Restart ? 2.5f : 7.5f);
        Frames(eng, 6);
        EXPECT_FLOAT_EQ(o->localPosition().x, type == LoopType::Restart ? 10 : 0);
        // The callback sits at the end of the pass and must count once for each of the two, also
        // when the second runs backwards.
        EXPECT_EQ(calls, 2);
        EXPECT_FALSE(seq->active());
    }
}
