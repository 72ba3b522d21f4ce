/*
 * Answers each clock query from the current runtime's TimeState, looked up again on every call, so
 * the values follow whichever runtime is current.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace vorn {

namespace {
TimeState& State() { return Runtime::Current().TimeData(); }
}  // namespace

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::TimeScale() { return State().timeScale; }
// A negative scale is stored as 0: -2 becomes 0, 0.5 stays 0.5.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
double Time::Now() { return State().gameTime; }
double Time::UnscaledNow() { return State().unscaledTime; }
int64_t Time::FrameCount() { return State().frameCount; }
bool Time::InFixedStep() { return State().inFixedStep; }

}  // namespace vorn
