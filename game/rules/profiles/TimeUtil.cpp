#include "game/rules/profiles/TimeUtil.h"

#include <chrono>
#include <cmath>

#include "engine/scene/ScriptedRun.h"
#include "game/rules/RuntimeModule.h"

namespace vorn::game::TimeUtil {

namespace {
struct Clock final : EngineModule {
    std::function<double()> read;
};

double SystemSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

int64_t CurrentTimeSeconds() {
    const Clock* clock = RuntimeModule<Clock>();
    const double seconds = clock && clock->read ? clock->read() : SystemSeconds();
    return static_cast<int64_t>(std::nearbyint(seconds));  // the default rounding is to even
}

void SetClock(std::function<double()> read) {
    if (Clock* clock = RuntimeModule<Clock>()) clock->read = std::move(read);
}

namespace {
// A recorded run and its replay read the clock the recording pinned.
const bool s_PinnedByRuns = (ScriptedRun::SetClockHandler(SetClock), true);
}  // namespace

}  // namespace vorn::game::TimeUtil
