/*
 * Drives AudioModule directly, by voice id and without AudioSource components, and compares what
 * it reports with what reached the null backend. Voices are started, frames are stepped to move
 * their positions, and volume or pause is changed on the module for all voices at once. Positions
 * follow from the step: each update plays 1/60 s unless the voice is held.
 */
#include <cmath>
#include <limits>

#include "tests/engine/audio/AudioFixture.h"

namespace vorn::test {
namespace {

using AudioModuleTest = AudioTest;

TEST_F(AudioModuleTest, OneShotIsHeardAtItsPointUntilItsEnd) {
    VoiceId id = audio->PlayOneShot("click", {1, 2, 0}, 0.5f);
    ASSERT_NE(id, 0u);
    ASSERT_EQ(device->Voices().size(), 1u);
    const auto& heard = device->Voices()[0];
    EXPECT_EQ(heard.clip->Name(), "click");
    EXPECT_FLOAT_EQ(heard.gain, 0.5f);
    EXPECT_FALSE(heard.loop);
    EXPECT_EQ(heard.point, Vec3(1, 2, 0));

    Frames(2);  // 0.033 s of 0.05 s
    EXPECT_TRUE(audio->IsLive(id));
    EXPECT_NEAR(audio->Position(id), 2.0 / 60, 1e-6);
    // The third update reaches 0.05 s, exactly the clip's length, and the voice is gone from both
    // the module and the backend.
    Frames(1);
    EXPECT_FALSE(audio->IsLive(id));
    EXPECT_TRUE(device->Voices().empty());
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"sound.start click sound", "sound.end click"}));
}

TEST_F(AudioModuleTest, ListenerVolumeScalesEverythingAndMusicVolumeScalesMusic) {
    VoiceId effect = audio->PlayOneShot("long", {}, 0.8f);
    VoiceSettings music;
    music.volume = 0.5f;
    music.loop = true;
    VoiceId theme = audio->StartVoice(AudioClips::LoadMusic("theme"), music);

    struct Case {
        float listener, musicVolume, effectGain, themeGain;
    };
    // Gain is the voice's volume times the listener's, and for music also times the music volume:
    // 0.5 * 0.5 * 0.5 = 0.125 for the theme, while the effect stays at 0.8 * 0.5 = 0.4.
    for (const Case& c : {Case{1, 1, 0.8f, 0.5f}, Case{0.5f, 1, 0.4f, 0.25f}, Case{0.5f, 0.5f, 0.4f, 0.125f},
                          Case{1, 0, 0.8f, 0}, Case{0, 1, 0, 0}}) {
        audio->SetListenerVolume(c.listener);
        audio->SetMusicVolume(c.musicVolume);
        EXPECT_FLOAT_EQ(device->Voices()[0].gain, c.effectGain) << c.listener << " " << c.musicVolume;
        EXPECT_FLOAT_EQ(device->Voices()[1].gain, c.themeGain) << c.listener << " " << c.musicVolume;
        EXPECT_FLOAT_EQ(audio->Gain(effect), c.effectGain);
        EXPECT_FLOAT_EQ(audio->Gain(theme), c.themeGain);
    }
    // Settings files and sliders may hand over anything.
    for (float odd : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        audio->SetListenerVolume(odd);
        EXPECT_EQ(audio->ListenerVolume(), 0.0f);
    }
    audio->SetListenerVolume(3);
    EXPECT_EQ(audio->ListenerVolume(), 1.0f);
}

TEST_F(AudioModuleTest, GlobalPauseHoldsEverythingButWhatPlaysWhilePaused) {
    VoiceId normal = audio->PlayOneShot("long", {});
    // The last argument lets this voice play on while the module is paused.
    VoiceId toast = audio->PlayOneShot("long", {}, 1, true);
    Frames(6);
    audio->Pause();
    EXPECT_TRUE(device->Voices()[0].paused);
    EXPECT_FALSE(device->Voices()[1].paused);
    VoiceId during = audio->PlayOneShot("click", {});  // waits for the resume
    EXPECT_TRUE(device->Voices()[2].paused);

    Frames(30);
    // Six updates before the pause make 0.1 s, and the 30 during it add nothing. The toast ran
    // through all 36, which is 0.6 s.
    EXPECT_NEAR(audio->Position(normal), 0.1, 1e-6);  // frozen while paused
    EXPECT_NEAR(audio->Position(toast), 0.6, 1e-6);
    EXPECT_TRUE(audio->IsLive(during));
    ASSERT_EQ(device->Audible().size(), 1u);
    EXPECT_EQ(device->Audible()[0]->id, toast);

    audio->Resume();
    EXPECT_EQ(device->Audible().size(), 3u);
    // 0.05 s more: the whole of the click, which had not moved before, and the step from 0.1 to
    // 0.15 for the long sound.
    Frames(3);
    EXPECT_FALSE(audio->IsLive(during));  // it ran its 0.05 s after the resume
    EXPECT_NEAR(audio->Position(normal), 0.15, 1e-6);

    std::vector<std::string> names = EventNames();
    // The global pause is logged once, not once for each voice it holds.
    EXPECT_EQ(std::count(names.begin(), names.end(), "sound.pause"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "sound.resume"), 1);
    EXPECT_TRUE(HasEvent("sound.start click sound paused"));
    EXPECT_TRUE(HasEvent("sound.start long sound while-paused"));
}

TEST_F(AudioModuleTest, OnlyOneMusicPlaysAtATime) {
    VoiceSettings settings;
    settings.loop = true;
    VoiceId day = audio->StartVoice(AudioClips::LoadMusic("theme"), settings);
    VoiceId effect = audio->PlayOneShot("long", {});
    // Starting music ends the music already playing, even one that loops; effects are left alone.
    VoiceId night = audio->StartVoice(AudioClips::LoadMusic("night"), settings);
    EXPECT_FALSE(audio->IsLive(day));
    EXPECT_TRUE(audio->IsLive(effect));
    EXPECT_TRUE(audio->IsLive(night));
    // The effect and the new music; the old one has left the backend as well.
    EXPECT_EQ(device->Voices().size(), 2u);
}

TEST_F(AudioModuleTest, HeadlessRunsGetTheNullBackend) {
    EXPECT_STREQ(AudioModule::CreateBackend(true)->Name(), "null");
}

}  // namespace
}  // namespace vorn::test
