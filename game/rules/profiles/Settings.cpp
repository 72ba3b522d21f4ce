/*
 * Reads and writes the preferences straight through StoredSettings and keeps no copy, so there is
 * no state here to hold in step. The setters flush at once. Full screen is the one preference that
 * also acts on the display: its setter goes through ChangeScreenMode, and the start of the game
 * reuses that path without touching the stored choice.
 */
#include "game/rules/profiles/Settings.h"

#include <algorithm>

#include "engine/platform/StoredSettings.h"
#include "engine/render/Display.h"
#include "game/rules/profiles/StoredSettingKeys.h"

namespace vorn::game {

namespace Keys = StoredSettingKeys;

namespace {
// The default passes through the same inversion, so it must be given in stored form: 0 for on. Any
// other number reads as off.
bool ReadSwitch(const char* key, int defaultValue) {
    return StoredSettings::GetInt(key, defaultValue) == 0;
}

void WriteSwitch(const char* key, bool on) {
    StoredSettings::SetInt(key, on ? 0 : 1);
    StoredSettings::Flush();
}

void WriteVolume(const char* key, float volume) {
    StoredSettings::SetFloat(key, volume);
    StoredSettings::Flush();
}
}  // namespace

float Settings::SoundVolume() {
    return StoredSettings::GetFloat(Keys::kSoundVolumn, Keys::kSoundVolumnDefault);
}
void Settings::SetSoundVolume(float volume) {
    WriteVolume(Keys::kSoundVolumn, volume);
}
float Settings::MusicVolume() {
    return StoredSettings::GetFloat(Keys::kMusicVolumn, Keys::kMusicVolumnDefault);
}
void Settings::SetMusicVolume(float volume) {
    WriteVolume(Keys::kMusicVolumn, volume);
}

bool Settings::FullScreen() {
    return ReadSwitch(Keys::kFullScreen, Keys::kFullScreenDefault);
}
// ChangeScreenMode stores its own key without a flush; the flush in WriteSwitch comes after it.
void Settings::SetFullScreen(bool fullScreen) {
    ChangeScreenMode(fullScreen);
    WriteSwitch(Keys::kFullScreen, fullScreen);
}

bool Settings::SmoothAnimation() {
    return ReadSwitch(Keys::kSmoothAnimation, Keys::kSmoothAnimationDefault);
}
void Settings::SetSmoothAnimation(bool smooth) {
    WriteSwitch(Keys::kSmoothAnimation, smooth);
}

void Settings::ChangeScreenMode(bool fullScreen) {
    Display* display = Display::Main();
    if (fullScreen) {
        // Stays 0 x 0 when there is no display or it reports no modes, and FullScreenSize then
        // answers 1920 x 1080.
        ScreenSize largest;
        if (display) {
            // Every mode, not only the first: the order the screen reports is not ours to trust.
            for (const DisplayMode& mode : display->FullscreenModes())
                if (mode.width * mode.height > largest.width * largest.height)
                    largest = {mode.width, mode.height};
        }
        ScreenSize size = FullScreenSize(largest);
        if (display) display->SetFullscreen({size.width, size.height});
    } else if (display) {
        display->SetWindowed(kWindowSize.width, kWindowSize.height);
    }
    StoredSettings::SetInt(Keys::kFullscreenWritten, fullScreen ? 0 : 1);
}

void Settings::ApplyScreenModeAtStart(bool keepWindowed) {
    if (!keepWindowed && FullScreen()) ChangeScreenMode(true);
}

// Both sides must be large enough. A 1080 x 2400 mode is turned to 2400 x 1080 and kept, while
// 3000 x 1000 fails on the short side and gives 1920 x 1080.
Settings::ScreenSize Settings::FullScreenSize(ScreenSize largestMode) {
    int longSide = std::max(largestMode.width, largestMode.height);
    int shortSide = std::min(largestMode.width, largestMode.height);
    if (longSide > 1919 && shortSide > 1079) return {longSide, shortSide};
    return {1920, 1080};
}

}  // namespace vorn::game
