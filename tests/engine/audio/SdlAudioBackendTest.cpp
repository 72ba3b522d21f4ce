/*
 * Plays voices through the real SDL_mixer and checks them against the mixer's own counters instead
 * of the module's word. The fixture puts the dummy driver in the environment first, because the
 * driver is chosen when a device is opened, and puts the former value back at the end. A test then
 * opens a device by itself or through OpenDevice, and the last one names a driver that does not
 * exist to reach the silent fallback.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/audio/SdlAudioBackend.h"
#include "tests/engine/audio/AudioFixture.h"

namespace vorn::test {
namespace {

// The real mixer on SDL's dummy driver: it mixes in real time without a sound card.
class SdlAudioTest : public AudioTest {
protected:
    // The value is copied into a string before the variable is overwritten, since the pointer from
    // getenv may not survive SDL_setenv. getenv gives null for an unset variable, which a
    // std::string cannot be built from.
    void SetUp() override {
        AudioTest::SetUp();
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        m_Driver = driver ? driver : "";
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        AudioTest::TearDown();
        SDL_setenv("SDL_AUDIODRIVER", m_Driver.c_str(), 1);
    }
    // ASSERT macros return void and cannot be used in a function with a result, so a failed open
    // is reported here and handed on as null, which the caller must assert on.
    std::unique_ptr<AudioModule> OpenDevice() {
        std::string error;
        auto backend = SdlAudioBackend::Open(error);
        EXPECT_TRUE(backend) << error;
        if (!backend) return nullptr;
        return std::make_unique<AudioModule>(std::move(backend));
    }

private:
    std::string m_Driver;
};

TEST_F(SdlAudioTest, EffectsAndMusicPlayPauseSeekAndStopOnTheMixer) {
    auto sdl = OpenDevice();
    ASSERT_TRUE(sdl);
    VoiceId effect = sdl->PlayOneShot("long", {}, 0.5f);
    VoiceSettings loop;
    loop.loop = true;
    VoiceId music = sdl->StartVoice(AudioClips::LoadMusic("theme"), loop);
    ASSERT_NE(effect, 0u);
    ASSERT_NE(music, 0u);
    // Music does not use a mixer channel, so the channel count of 1 is the effect alone and the
    // music has its own query.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    sdl->Pause();
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    VoiceId late = sdl->PlayOneShot("long", {});  // started during the pause: held
    EXPECT_EQ(Mix_Paused(-1), 2);
    sdl->Resume();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_PausedMusic(), 0);

    sdl->SeekVoice(effect, 0.5);
    sdl->SeekVoice(music, 1.0);
    // A seek must not end a voice: the effect and the late one still hold their two channels.
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    sdl->StopVoice(effect);
    sdl->StopVoice(late);
    sdl->StopVoice(music);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(warnings.empty()) << warnings[0];
}

TEST_F(SdlAudioTest, ALoopStartedPartWayGoesOnWithTheWholeClip) {
    auto sdl = OpenDevice();
    ASSERT_TRUE(sdl);
    VoiceSettings loop;
    loop.loop = true;
    loop.startAt = 0.04;  // 10 ms left of a 50 ms clip
    VoiceId id = sdl->StartVoice(AudioClips::Load("click"), loop);
    ASSERT_NE(id, 0u);
    // Twenty waits of 10 ms make 200 ms against a tail of 10 ms. No runtime steps this module, so
    // the backend is updated by hand.
    for (int i = 0; i < 20; ++i) {  // well past the tail, in real time
        SDL_Delay(10);
        sdl->Backend().Update();
    }
    EXPECT_EQ(Mix_Playing(-1), 1);
    sdl->StopVoice(id);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, ASourceFromASceneIsDecodedWhenItWakes) {
    std::string error;
    auto mixer = SdlAudioBackend::Open(error);
    ASSERT_TRUE(mixer) << error;
    Runtime game;  // a runtime of its own, with the mixer as its sound
    game.AddModule<AudioModule>(std::move(mixer));
    game.CreateScene("Level");
    // The build holds the wake back until the clip has its path; without it AddComponent would
    // wake the source with no clip set.
    game.BeginBuild();
    auto* source = Object::Create("Engine")->AddComponent<AudioSource>();
    source->clip.SetPath("sounds/long.wav");
    game.EndBuild();
    // Gone before the first play: only a decode at wake-up can still play it.
    std::filesystem::remove(root / "sounds/long.wav");
    game.StepFrames(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(warnings.empty()) << warnings[0];
}

TEST_F(SdlAudioTest, NoDeviceMeansSilenceWithAWarning) {
    SDL_setenv("SDL_AUDIODRIVER", "vorn-no-such-driver", 1);
    auto backend = AudioModule::CreateBackend(false);
    EXPECT_STREQ(backend->Name(), "null");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("without sound"), std::string::npos);
}

}  // namespace
}  // namespace vorn::test
