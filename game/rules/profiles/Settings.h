#pragma once
// The player's preferences, kept in the stored settings: the two volumes, full screen (desktop)
// and smooth animation (phones). The two switches are stored inverted (0 means on), so a fresh
// installation has everything on.
namespace vorn::game {

class Settings {
public:
    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static bool FullScreen();
    // Switches the screen mode first, then stores the choice.
    static void SetFullScreen(bool fullScreen);
    static bool SmoothAnimation();
    static void SetSmoothAnimation(bool smooth);

    static void ChangeScreenMode(bool fullScreen);
    // At start the window has the window size; the stored full-screen choice then applies unless
    // this run is held in a window (the stored choice stays as it is).
    static void ApplyScreenModeAtStart(bool keepWindowed);

    struct ScreenSize {
        int width = 0, height = 0;
        bool operator==(const ScreenSize&) const = default;
    };
    // Full screen uses the screen's largest mode, landscape, when it is at least 1920 × 1080;
    // smaller screens are asked for 1920 × 1080. The window is 1066 × 600.
    static ScreenSize FullScreenSize(ScreenSize largestMode);
    static constexpr ScreenSize kWindowSize{1066, 600};
};

}  // namespace vorn::game
