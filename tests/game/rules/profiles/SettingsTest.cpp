/*
 * Checks that settings keep their values across a restart and that the screen mode reaches the
 * display. The first tests set values through Settings, restart, and then read them back both
 * through Settings and as raw integers through StoredSettings. The later ones build a Runtime
 * whose RenderModule has a Display over a null backend, so a switch of mode shows in the Display's
 * state and size. Where a display is involved, it has to be in place before Settings is asked to
 * switch the mode.
 */
#include "engine/core/Log.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderModule.h"
#include "game/rules/profiles/Settings.h"
#include "support/TempDataFolder.h"

namespace vorn::game {
namespace {

class SettingsTest : public vorn::testing::TempDataFolder {};

TEST_F(SettingsTest, AFreshInstallationHasFullVolumesAndBothSwitchesOn) {
    EXPECT_EQ(Settings::SoundVolume(), 1);
    EXPECT_EQ(Settings::MusicVolume(), 1);
    EXPECT_TRUE(Settings::FullScreen());
    EXPECT_TRUE(Settings::SmoothAnimation());
}

TEST_F(SettingsTest, SwitchesAreStoredInvertedAndReadBackAfterARestart) {
    Settings::SetSmoothAnimation(false);
    Settings::SetFullScreen(false);
    Settings::SetSoundVolume(0.25f);
    Settings::SetMusicVolume(0.5f);
    Restart();
    // Off is stored as 1 and on as 0. The fallback of -1 is neither, so a key that was never
    // written fails here.
    EXPECT_EQ(StoredSettings::GetInt("smooth_animation", -1), 1);
    EXPECT_EQ(StoredSettings::GetInt("full_screen", -1), 1);
    EXPECT_EQ(StoredSettings::GetInt("fullscreen", -1), 1);
    EXPECT_FALSE(Settings::SmoothAnimation());
    EXPECT_FALSE(Settings::FullScreen());
    EXPECT_FLOAT_EQ(Settings::SoundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Settings::MusicVolume(), 0.5f);

    Settings::SetSmoothAnimation(true);
    Settings::SetFullScreen(true);
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("smooth_animation", -1), 0);
    EXPECT_EQ(StoredSettings::GetInt("full_screen", -1), 0);
    EXPECT_EQ(StoredSettings::GetInt("fullscreen", -1), 0);
    EXPECT_TRUE(Settings::SmoothAnimation());
    EXPECT_TRUE(Settings::FullScreen());
}

TEST_F(SettingsTest, FullScreenUsesTheLargestModeOnlyWhenItIsAtLeast1080p) {
    using Size = Settings::ScreenSize;
    // 1920x1000 falls short in height alone and still gives 1920x1080, so both sides have to reach
    // the limit. 1440x2560 is turned to 2560x1440 and then passes.
    struct Case {
        Size largest, expected;
    } cases[] = {
        {{1600, 900}, {1920, 1080}},  {{1920, 1080}, {1920, 1080}},
        {{2560, 1440}, {2560, 1440}}, {{1440, 2560}, {2560, 1440}},  // a portrait screen goes landscape
        {{1920, 1000}, {1920, 1080}}, {{0, 0}, {1920, 1080}},        // no modes reported
    };
    for (const Case& c : cases) {
        Size got = Settings::FullScreenSize(c.largest);
        EXPECT_EQ(got, c.expected) << c.largest.width << "x" << c.largest.height;
    }
}

TEST_F(SettingsTest, ASmallScreenIsAskedFor1080pAndTheWindowIs1066By600) {
    Runtime runtime;
    auto& render = runtime.AddModule<RenderModule>();
    // The display reports 1600x900, which is below 1080p, so the 1920x1080 expected further down
    // can only come from the minimum size.
    render.Use(std::make_unique<Display>(PixelSize{1600, 900}), std::make_unique<NullRenderBackend>());
    Display& display = render.GetDisplay();

    Settings::SetFullScreen(true);
    EXPECT_TRUE(display.IsFullscreen());
    EXPECT_EQ(display.DrawableSize(), (PixelSize{1920, 1080}));
    Settings::SetFullScreen(false);
    EXPECT_FALSE(display.IsFullscreen());
    EXPECT_EQ(display.DrawableSize(), (PixelSize{1066, 600}));
    EXPECT_FALSE(Settings::FullScreen());
}

TEST_F(SettingsTest, TheStoredScreenModeAppliesAtStartUnlessTheRunIsHeldInAWindow) {
    struct Case {
        bool storedFullScreen, keepWindowed, expectFullScreen;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const Case& c : cases) {
        StoredSettings::SetInt("full_screen", c.storedFullScreen ? 0 : 1);
        StoredSettings::SetInt("fullscreen", 7);  // shows whether the mode was switched
        Runtime runtime;
        auto& render = runtime.AddModule<RenderModule>();
        render.Use(std::make_unique<Display>(PixelSize{1066, 600}), std::make_unique<NullRenderBackend>());
        Settings::ApplyScreenModeAtStart(c.keepWindowed);
        Display& display = render.GetDisplay();
        EXPECT_EQ(display.IsFullscreen(), c.expectFullScreen) << c.storedFullScreen << c.keepWindowed;
        EXPECT_EQ(render.OutputSize(), (c.expectFullScreen ? PixelSize{1920, 1080} : PixelSize{1066, 600}))
            << "the drawing follows the switch";
        // In the row held in a window, the display stays windowed while FullScreen() still returns
        // true, so such a run does not change what the player chose.
        EXPECT_EQ(Settings::FullScreen(), c.storedFullScreen) << "the stored choice is kept";
        // A switch to full screen writes 0 under this key. In both windowed rows the 7 survives,
        // which shows that no switch was made at all.
        EXPECT_EQ(StoredSettings::GetInt("fullscreen", -1), c.expectFullScreen ? 0 : 7);
    }
}

}  // namespace
}  // namespace vorn::game
