#pragma once
// Game time. A frame is always kFixedStep of real time, in a window as in a headless run. The
// global time scale (0, 1 or 2) scales frame time, the fixed step count and the game clock;
// unscaled values advance exactly kFixedStep per frame. The values are the current runtime's.
#include <cmath>
#include <cstdint>

namespace vorn {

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

class Time {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;

    // Scaled frame time; inside FixedUpdate and physics callbacks, the fixed step.
    static float DeltaTime() { return s_State->deltaTime; }
    static float UnscaledDeltaTime() { return s_State->unscaledDeltaTime; }
    static float FixedDeltaTime() { return static_cast<float>(kFixedStep); }
    static float TimeScale() { return s_State->timeScale; }
    // A scale that is not a number would poison every clock; it is taken as a pause.
    static void SetTimeScale(float scale) {
        s_State->timeScale = std::isfinite(scale) && scale > 0 ? scale : 0;
    }
    // Game-time clock since the runtime started.
    static double Now() { return s_State->gameTime; }
    static double UnscaledNow() { return s_State->unscaledTime; }
    static int64_t FrameCount() { return s_State->frameCount; }
    static bool InFixedStep() { return s_State->inFixedStep; }

private:
    friend class Runtime;
    // The current runtime's clock (read by every step of every component, so kept one load away);
    // without a runtime, a clock standing at zero.
    static inline TimeState s_Stopped{};
    static inline TimeState* s_State = &s_Stopped;
};

}  // namespace vorn
