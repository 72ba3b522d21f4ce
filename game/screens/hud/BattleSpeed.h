#pragma once
// The game speed the player chose with the speed button, and the one place that hands it back
// after a pause: the battle controller's speedScale, or 1 where there is no battle.
namespace vorn::game {

class BattleSpeed {
public:
    static int SpeedScale();
    // Stores the choice in the battle controller, when there is one, and applies it.
    static void SetSpeedScale(int scale);
    static void RestoreTimeScale();
    // Time stops and the game's audio pauses (sounds marked to play while paused go on).
    static void Pause();
    // Audio resumes; the time scale is set by the caller.
    static void ResumeAudio();
};

}  // namespace vorn::game
