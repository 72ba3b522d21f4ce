#include "engine/core/DrawCap.h"

#include <cmath>

namespace vorn {

namespace {
// A measured refresh lands a hair short as often as a hair over; such a draw is not put off a
// whole loop.
constexpr double kTolerance = 1e-4;
}  // namespace

DrawCap::DrawCap(double refreshHz) {
    if (refreshHz > 0 && std::isfinite(refreshHz)) m_Interval = 1 / refreshHz;
    m_SinceDraw = m_Interval;  // the first draw is never held back
}

void DrawCap::Pass(double elapsedSeconds) {
    if (elapsedSeconds > 0 && std::isfinite(elapsedSeconds)) m_SinceDraw += elapsedSeconds;
}

bool DrawCap::Allow() {
    if (m_SinceDraw + kTolerance * m_Interval < m_Interval) return false;
    // A late draw does not earn the next one early.
    m_SinceDraw = 0;
    return true;
}

double DrawCap::UntilNextDraw() const {
    double until = m_Interval - m_SinceDraw;
    return until > 0 ? until : 0;
}

}  // namespace vorn
