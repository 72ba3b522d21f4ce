#pragma once
// Game time. A frame is always kFixedStep of real time, in a window as in a headless run. The
// global time scale (0, 1 or 2) scales frame time, the fixed step count and the game clock;
// unscaled values advance exactly kFixedStep per frame.
#include <cstdint>

namespace vorn {

class Time {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;

    // Scaled frame time; inside FixedUpdate and physics callbacks, the fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return static_cast<float>(kFixedStep); }
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Game-time clock since the runtime started.
    static double Now();
    static double UnscaledNow();
    static int64_t FrameCount();
    static bool InFixedStep();
};

struct TimeState {
    float timeScale = 1;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    double fixedAccumulator = 0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace vorn
