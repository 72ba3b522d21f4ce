#pragma once
// The window's frame clock. Real time is paid out in whole frames of Time::kFixedStep, so every
// rule sees exactly the times of a headless run however the window is paced; only this pacing
// and drawing read the real clock.
#include <cstdint>

namespace vorn {

class FramePacer {
public:
    // A stall (a dragged window, a debugger) owes more than this; running it all would make the
    // next frames late too.
    static constexpr int kMaxFramesInARow = 4;

    // Adds real elapsed seconds and returns how many frames to run now. A backlog beyond
    // kMaxFramesInARow frames is dropped, keeping only the part of a frame already begun.
    int Advance(double elapsedSeconds);
    // Real seconds until the next frame is owed.
    double UntilNextFrame() const;
    // Real time owed that no frame has paid yet, always less than a frame after Advance.
    double Owed() const { return m_Owed; }
    int64_t DroppedFrames() const { return m_Dropped; }

private:
    double m_Owed = 0;
    int64_t m_Dropped = 0;
};

}  // namespace vorn
