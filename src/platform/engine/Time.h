#pragma once
// Game time. During FixedUpdate, time() is the fixed-step time, as components expect.
#include <cstdint>
#include <functional>

namespace engine {

class Time {
public:
    static float time();              // scaled game seconds since start
    static float deltaTime();         // this frame's scaled duration (fixed step inside FixedUpdate)
    static float unscaledDeltaTime();
    static float fixedDeltaTime();    // 0.02
    static float realtimeSinceStartup();
    static int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float s);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static constexpr float kMaximumDeltaTime = 1.f / 3.f;
    static constexpr float kFixedStep = 0.02f;

    // Wall clock in Unix seconds; tests may replace it.
    static double WallClock();
    static void SetWallClock(std::function<double()> clock);
};

}  // namespace engine
