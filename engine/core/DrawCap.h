#pragma once
// The window's drawing rate. Where presenting waits for the screen (vsync) the screen paces the
// drawing; where it does not, drawing faster than the screen shows only burns a core, so draws
// are spaced at least one refresh apart. Frames are not affected: they follow FramePacer.
namespace vorn {

class DrawCap {
public:
    // refreshHz <= 0 (unknown, or vsync does the pacing): every draw asked for is allowed.
    explicit DrawCap(double refreshHz);

    // Real seconds that passed since the last call.
    void Pass(double elapsedSeconds);
    // True when a draw may happen now; it is then counted as done.
    bool Allow();
    // Real seconds until the next draw may happen; 0 without a cap.
    double UntilNextDraw() const;

private:
    double m_Interval = 0;
    double m_SinceDraw = 0;
};

}  // namespace vorn
