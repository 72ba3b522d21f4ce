#include "engine/core/FramePacer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace vorn {

namespace {
// Measured frame times land a hair short of 1/60 s as often as a hair over; a frame that is due
// within this is run now rather than a whole loop later.
constexpr double kTolerance = 1e-6;
}  // namespace

int FramePacer::Advance(double elapsedSeconds) {
    if (elapsedSeconds > 0 && std::isfinite(elapsedSeconds)) m_Owed += elapsedSeconds;
    double whole = std::floor((m_Owed + kTolerance) / Time::kFixedStep);
    m_Owed -= whole * Time::kFixedStep;
    if (m_Owed < 0) m_Owed = 0;
    if (whole > kMaxFramesInARow) {
        m_Dropped += static_cast<int64_t>(std::min(whole, 1e15)) -
                     kMaxFramesInARow;  // a clock jump of ages stays countable
        return kMaxFramesInARow;
    }
    return static_cast<int>(whole);
}

double FramePacer::UntilNextFrame() const {
    double until = Time::kFixedStep - m_Owed;
    return until > 0 ? until : 0;
}

}  // namespace vorn
