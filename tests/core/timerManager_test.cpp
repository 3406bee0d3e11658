/*
 * Steps an engine by hand and checks which timer callbacks run, in what order and how often.
 * addTimer queues a task and returns its id, a fixed physics step makes one pass over the queue,
 * and mTask::isLive and liveCount show what is left. Much of the care goes into passes that change
 * under way, when callbacks add or cancel timers, throw, or reach for a destroyed object.
 */
#include "core/timerManager.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreTestEngine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace {

using coretest::CoreEngine;

class TimerTest : public ::testing::Test {
protected:
    CoreEngine app;
    // Must stay declared after app: members are initialised in order of declaration, and
    // StartedManager already steps the engine.
    timerManager* timers = StartedManager();

    // Physics steps reach components once they have started.
    timerManager* StartedManager() {
        timerManager* t = timerManager::GetInstance();
        app->Frame(0.f);
        return t;
    }

    // The tag is copied into the callback but the log is held by reference, so the log has to
    // outlive the steps in which the timer can fire.
    int addLogging(float start, float interval, std::vector<std::string>& log, std::string tag) {
        return timers->addTimer(start, interval, [&log, tag](int, const std::any&) { log.push_back(tag); });
    }
};

TEST_F(TimerTest, IdsCountFromOneAndAreNeverReused) {
    auto noop = [](int, const std::any&) {};
    EXPECT_EQ(timers->addTimer(0.5f, noop), 1);
    EXPECT_EQ(timers->addTimer(0.5f, noop), 2);
    timers->cancelTimer(1);
    // Id 1 is free again but is not handed out, so a stale id kept by a caller cannot cancel a
    // newer timer.
    EXPECT_EQ(timers->addTimer(0.5f, noop), 3);
    EXPECT_FALSE(mTask::isLive(1));
    EXPECT_TRUE(mTask::isLive(2));

    // Unknown, zero and already cancelled ids change nothing.
    timers->cancelTimer(0);
    timers->cancelTimer(99);
    timers->cancelTimer(1);
    EXPECT_EQ(mTask::liveCount(), 2u);
}

TEST_F(TimerTest, CallbackGetsItsOwnIdAndUserData) {
    int seenId = 0, seenValue = 0;
    const int id = timers->addTimer(0.f, [&](int timerID, const std::any& data) {
        seenId = timerID;
        // any_cast needs the exact stored type; the 42 below is stored as an int.
        seenValue = std::any_cast<int>(data);
    }, std::any(42));
    app->FixedStep();
    EXPECT_EQ(seenId, id);
    EXPECT_EQ(seenValue, 42);
}

TEST_F(TimerTest, OneShotFiresOnceAfterItsDelay) {
    struct Case {
        float interval;
    };
    // An interval of zero or less means the timer does not repeat.
    for (Case c : {Case{0.f}, Case{-1.f}}) {
        SCOPED_TRACE(c.interval);
        int fired = 0;
        const float due = engine::Time::time() + 0.1f;
        float firedAt = -1;
        const int id = timers->addTimer(0.1f, c.interval, [&](int, const std::any&) {
            ++fired;
            firedAt = engine::Time::time();
        });
        // 50 steps of 0.02 s make 1 s, ten times the delay, which leaves ample time for a wrong
        // second firing to show.
        for (int i = 0; i < 50; ++i) app->FixedStep();
        EXPECT_EQ(fired, 1);
        // The first physics step at or after the due time.
        EXPECT_GE(firedAt, due - 1e-4f);
        EXPECT_LT(firedAt, due + engine::Time::kFixedStep + 1e-4f);
        EXPECT_FALSE(mTask::isLive(id));
        timers->cancelTimer(id);  // finished: nothing happens
        EXPECT_EQ(mTask::liveCount(), 0u);
    }
}

TEST_F(TimerTest, RepeatingFromZeroFiresNextStepThenEverySecond) {
    std::vector<float> times;
    timers->addTimer(0.f, 1.f, [&](int, const std::any&) { times.push_back(engine::Time::time()); }, std::any{});
    const float t0 = engine::Time::time();
    app->FixedStep();
    ASSERT_EQ(times.size(), 1u);
    EXPECT_LE(times[0] - t0, engine::Time::kFixedStep + 1e-4f);
    for (int i = 0; i < 149; ++i) app->FixedStep();  // 3 s in all
    // Firings are due 0, 1, 2 and 3 s after the start. The last one falls on the final step, so
    // rounding decides between three and four.
    ASSERT_GE(times.size(), 3u);
    ASSERT_LE(times.size(), 4u);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 1.f, engine::Time::kFixedStep + 1e-3f);
}

TEST_F(TimerTest, RepeatingCatchesUpOneFiringPerStepAfterAStall) {
    int fired = 0;
    const float start = engine::Time::time();
    timers->addTimer(0.1f, 0.1f, [&](int, const std::any&) { ++fired; });
    // The scheduler misses 1 s of physics steps.
    engine::Object* managerObj = timers->object();
    // An inactive object gets no physics steps while the clock runs on, so the due time falls
    // about 1 s behind.
    managerObj->SetActive(false);
    app->Step(1.f);
    managerObj->SetActive(true);
    ASSERT_EQ(fired, 0);

    // Every step fires once until the due time is ahead of the clock again.
    int catchUpSteps = 0;
    int prev = fired;
    for (int i = 0; i < 100; ++i) {
        app->FixedStep();
        const int delta = fired - prev;
        prev = fired;
        ASSERT_LE(delta, 1) << "two firings in one step";
        // Counts the unbroken run of firings from the first step: it equals i only if all earlier
        // steps fired too. With 1 s missed at 0.1 s per firing, at least 10 are owed.
        if (delta == 1 && catchUpSteps == i) ++catchUpSteps;
    }
    EXPECT_GE(catchUpSteps, 10);
    // Nothing skipped: one firing per 0.1 s since the start.
    const int expected = static_cast<int>((engine::Time::time() - start) / 0.1f + 1e-3f);
    EXPECT_NEAR(fired, expected, 1);
}

TEST_F(TimerTest, CallbacksMayChangeTheListDuringAPass) {
    std::vector<std::string> log;
    // Captured by reference because the ids are known only after addTimer returns, while the
    // callbacks first run in the later step.
    int t1 = 0, t3 = 0;
    t1 = timers->addTimer(0.f, 0.01f, [&](int, const std::any&) {
        log.push_back("a");
        timers->cancelTimer(t1);  // its own, while it runs
        // Appended while an earlier task runs: reached in this pass.
        timers->addTimer(0.f, [&](int, const std::any&) {
            log.push_back("n");
            // Appended while the last task runs: reached in the next pass.
            addLogging(0.f, 0.f, log, "m");
        });
    });
    timers->addTimer(0.f, 0.01f, [&](int, const std::any&) {
        log.push_back("b");
        timers->cancelTimer(t3);  // the one the walk visits next
    });
    t3 = addLogging(0.f, 0.01f, log, "c");
    addLogging(0.f, 0.01f, log, "d");

    app->FixedStep();
    // The first task cancels itself and appends "n" behind "d"; "b" removes "c" before the walk
    // gets there; "n" is reached at the end and appends "m", which has to wait.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d", "n"}));
    log.clear();
    app->FixedStep();
    // A step is longer than the 0.01 s interval, so "b" and "d" are due again, followed by the
    // waiting "m". The one-shot "n" does not return.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "d", "m"}));
    EXPECT_FALSE(mTask::isLive(t1));
    EXPECT_FALSE(mTask::isLive(t3));
}

TEST_F(TimerTest, CancellingTheLastTaskFromAnEarlierOneKeepsLaterAppends) {
    std::vector<std::string> log;
    int last = 0;
    timers->addTimer(0.f, [&](int, const std::any&) {
        // Removes the tail of the list while the walk is still on an earlier task, then appends.
        // The new task must be reached in the same pass and the removed one must not run.
        timers->cancelTimer(last);
        addLogging(0.f, 0.f, log, "late");
    });
    last = addLogging(0.f, 0.01f, log, "last");
    app->FixedStep();
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
}

TEST_F(TimerTest, AFailingCallbackStopsOnlyItsOwnTimer) {
    std::vector<std::string> log;
    const int throwing = timers->addTimer(0.f, 0.01f, [&](int, const std::any&) {
        // Logged before the throw, so a second run would leave a second entry.
        log.push_back("throw");
        throw std::runtime_error("broken");
    });
    // An empty callback is accepted and gets an id; the timer is dropped once a pass tries to run
    // it.
    const int missing = timers->addTimer(0.f, 0.01f, Timer::TimerCallback{});
    const int good = addLogging(0.f, 0.01f, log, "good");

    app->FixedStep();
    app->FixedStep();
    EXPECT_EQ(log, (std::vector<std::string>{"throw", "good", "good"}));
    EXPECT_FALSE(mTask::isLive(throwing));
    EXPECT_FALSE(mTask::isLive(missing));
    EXPECT_TRUE(mTask::isLive(good));
}

TEST_F(TimerTest, CallbackIntoADestroyedOwnerStopsThatTimer) {
    engine::Object* owner = engine::Object::Create("owner");
    // The callback keeps a copy of this reference, which reads as empty once the object is
    // destroyed. The access then fails inside the callback and ends that timer alone.
    engine::Ref<engine::Object> ref(owner);
    std::vector<std::string> names;
    const int id = timers->addTimer(0.f, 0.01f, [ref, &names](int, const std::any&) {
        names.push_back(ref->name());
    });
    std::vector<std::string> log;
    const int other = addLogging(0.f, 0.01f, log, "other");

    app->FixedStep();
    ASSERT_EQ(names.size(), 1u);
    engine::Object::Destroy(owner);
    app->Step(0.1f);  // the destruction lands at the end of the frame
    ASSERT_FALSE(ref);
    app->FixedStep();
    EXPECT_FALSE(mTask::isLive(id));
    EXPECT_TRUE(mTask::isLive(other));
    const size_t otherBefore = log.size();
    app->FixedStep();
    EXPECT_EQ(log.size(), otherBefore + 1);
}

TEST_F(TimerTest, TimersOutliveSceneChanges) {
    int fired = 0;
    // The 0.5 s delay is still running when the scene change is asked for, so the firing shows
    // that the task was carried across.
    timers->addTimer(0.5f, [&](int, const std::any&) { ++fired; });
    engine::SceneManager::LoadScene("office");
    ASSERT_TRUE(app.RunUntilScene("office"));
    app->Step(1.f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timerManager::GetInstance(), timers);
}

// A plain TEST, because the fixture would already hold an engine of its own.
TEST(TimerReset, ANewEngineStartsWithNoTimersAndIdOne) {
    {
        CoreEngine first;
        auto* t = timerManager::GetInstance();
        t->addTimer(5.f, [](int, const std::any&) {});
        t->addTimer(5.f, 1.f, [](int, const std::any&) {});
        // With delays of 5 s neither timer has fired, so the zero seen later comes from the
        // engine's end and not from expiry.
        EXPECT_EQ(mTask::liveCount(), 2u);
    }
    CoreEngine second;
    EXPECT_EQ(mTask::liveCount(), 0u);
    EXPECT_EQ(timerManager::GetInstance()->addTimer(0.5f, [](int, const std::any&) {}), 1);
}

}  // namespace
