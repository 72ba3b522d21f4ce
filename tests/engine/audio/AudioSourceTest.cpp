/*
 * Covers the AudioSource component: when it starts and stops with its object, how it keeps its
 * position, and how its own settings reach the voice it plays. An enabled source does not start at
 * once but at the end of the frame, so most tests step one frame before they look for a voice.
 * That delay lets a creator set fields, or another component call SetTime, after the enable and
 * still shape the start. Voices are checked through the null backend, and positions through the
 * source.
 */
#include "tests/engine/audio/AudioFixture.h"

namespace vorn::test {
namespace {

using AudioSourceTest = AudioTest;

// Keeps the music's place across disable and enable, as a scene's music controller does.
class KeepMusicPosition : public Component {
    VORN_COMPONENT(KeepMusicPosition, Component)
public:
    Ref<AudioSource> source;
    // Negative means nothing has been saved, so the first enable does not seek; 0 would be a real
    // position.
    double saved = -1;
    void OnDisable() override {
        if (source) saved = source->Time();
    }
    void OnEnable() override {
        // The source has not started its voice yet at this point, whichever component is enabled
        // first, so the start picks up this position.
        if (source && saved >= 0) source->SetTime(saved);
    }
};
VORN_REGISTER_COMPONENT_PLAIN(KeepMusicPosition, "Test::KeepMusicPosition");

TEST_F(AudioSourceTest, EnablingStartsWithWhatTheCreatorSetAndDisablingStops) {
    AudioSource* source = MakeSource("Engine", "sounds/long.wav");
    source->volume = 0.25f;  // set after the enable, in the same frame
    source->loop = true;
    EXPECT_FALSE(source->IsPlaying());
    Frames(1);
    ASSERT_TRUE(source->IsPlaying());
    ASSERT_EQ(device->Voices().size(), 1u);
    EXPECT_FLOAT_EQ(device->Voices()[0].gain, 0.25f);
    EXPECT_TRUE(device->Voices()[0].loop);

    source->Owner().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(device->Voices().empty());
    source->Play();  // a disabled source stays silent
    EXPECT_TRUE(device->Voices().empty());

    AudioSource* quiet = MakeSource("Button", "sounds/click.wav");
    // Enough to prevent the start, because the field is read at the end of the frame and not at
    // the enable.
    quiet->playOnEnable = false;
    Frames(1);
    EXPECT_FALSE(quiet->IsPlaying());
    quiet->Play();
    EXPECT_TRUE(quiet->IsPlaying());

    Object* late = Object::Create("Late");
    // The source is added to an inactive object, so its enable comes with SetActive(true) below,
    // while playOnEnable is still false.
    late->SetActive(false);
    auto* lateSource = late->AddComponent<AudioSource>();
    lateSource->clip.SetPath("sounds/long.wav");
    lateSource->playOnEnable = false;
    late->SetActive(true);
    lateSource->playOnEnable = true;  // switched on after the enable, in the same frame
    Frames(1);
    EXPECT_TRUE(lateSource->IsPlaying());
}

TEST_F(AudioSourceTest, EnabledAndDisabledInOneFrameNeverSounds) {
    AudioSource* source = MakeSource("Blink", "sounds/long.wav");
    // Disabling cancels the start that was waiting for the end of the frame. StartCount would also
    // show a voice that began and was cut at once.
    source->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(device->StartCount(), 0);
}

TEST_F(AudioSourceTest, LoopWrapsAndAOneShotSourceEnds) {
    AudioSource* looping = MakeSource("Loop", "sounds/long.wav", true);
    AudioSource* once = MakeSource("Once", "sounds/long.wav", false);
    // 90 updates of sound are 1.5 s of a 1 s clip: the loop stands at 0.5, and the other source
    // ended at 1 s and reads 0 again.
    Frames(91);  // started at the end of frame 1, then 1.5 s
    ASSERT_TRUE(looping->IsPlaying());
    EXPECT_NEAR(looping->Time(), 0.5, 1e-6);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_EQ(once->Time(), 0);
    EXPECT_TRUE(HasEvent("sound.end long"));

    looping->SetLoop(false);  // finishes the pass it is in
    // Half a second of the pass is left, which is 30 updates: still playing after 29, ended after
    // one more.
    Frames(29);
    EXPECT_TRUE(looping->IsPlaying());
    Frames(1);
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioSourceTest, MusicKeepsItsPlaceAcrossDisableAndEnable) {
    // The controller may sit before or after the source on the object; both orders work.
    for (bool controllerFirst : {true, false}) {
        Object* o = Object::Create("Music");
        KeepMusicPosition* keeper = controllerFirst ? o->AddComponent<KeepMusicPosition>() : nullptr;
        auto* source = o->AddComponent<AudioSource>();
        if (!controllerFirst) keeper = o->AddComponent<KeepMusicPosition>();
        keeper->source = source;
        source->clip.SetPath("music/theme.wav");
        source->loop = true;
        // One update to start and 60 to play.
        Frames(61);  // 1 s of music
        ASSERT_TRUE(source->IsPlaying());

        o->SetActive(false);
        // The keeper may be disabled after the source has already cut its voice, so the source has
        // to remember its last position for this to hold in both orders.
        EXPECT_NEAR(keeper->saved, 1.0, 1e-6) << controllerFirst;
        EXPECT_NEAR(source->Time(), 1.0, 1e-6);  // readable after the cut
        Frames(30);
        o->SetActive(true);
        // The voice starts at the end of this frame, so the position is still the saved one.
        Frames(1);
        ASSERT_TRUE(source->IsPlaying());
        EXPECT_NEAR(source->Time(), 1.0, 1e-6) << controllerFirst;
        const auto* heard = device->Find("theme");
        ASSERT_TRUE(heard);
        EXPECT_NEAR(heard->startedAt, 1.0, 1e-6);
        Frames(60);
        EXPECT_NEAR(source->Time(), 0.0, 1e-6);  // 2 s: around the loop
        // The frame after this lets the destruction take effect, so the next turn finds only its
        // own theme voice.
        Destroy(o);
        Frames(1);
    }
}

TEST_F(AudioSourceTest, SetTimeSeeksAndStopRewinds) {
    AudioSource* source = MakeSource("Music", "music/theme.wav", true);
    Frames(1);
    source->SetTime(1.5);
    EXPECT_NEAR(source->Time(), 1.5, 1e-9);
    EXPECT_NEAR(device->Find("theme")->startedAt, 1.5, 1e-9);
    // The theme lasts 2 s, so 5.25 - 2 * 2 = 1.25.
    source->SetTime(5.25);  // past the end of a loop: around again
    EXPECT_NEAR(source->Time(), 1.25, 1e-9);
    source->Stop();
    EXPECT_EQ(source->Time(), 0);
    // With no voice to move, the position is kept for the next Play, which uses it once; the Stop
    // further down clears it.
    source->SetTime(0.75);
    source->Play();
    EXPECT_NEAR(device->Find("theme")->startedAt, 0.75, 1e-9);
    source->Stop();
    source->Play();  // a plain play starts from the beginning
    EXPECT_EQ(device->Find("theme")->startedAt, 0);
}

TEST_F(AudioSourceTest, PlaysWhilePausedAndItsOwnPauseUnderTheGlobalPause) {
    AudioSource* music = MakeSource("Music", "music/theme.wav", true);
    AudioSource* button = MakeSource("Button", "sounds/long.wav", true);
    AudioSource* dialog = MakeSource("Dialog", "sounds/long.wav", true);
    dialog->playsWhilePaused = true;
    Frames(1);
    // The source's own pause and the global one are kept apart, and a voice is heard only when
    // neither holds it.
    music->Pause();  // the win toast pauses the music on its own
    audio->Pause();
    EXPECT_TRUE(audio->IsHeardPaused(button->Voice()));
    EXPECT_FALSE(audio->IsHeardPaused(dialog->Voice()));
    // Changes the voice already playing: it is released from the global pause at once and held
    // again when the flag is cleared.
    button->SetPlaysWhilePaused(true);  // a dialog opened over it
    EXPECT_FALSE(audio->IsHeardPaused(button->Voice()));
    button->SetPlaysWhilePaused(false);
    EXPECT_TRUE(audio->IsHeardPaused(button->Voice()));

    audio->Resume();
    EXPECT_FALSE(audio->IsHeardPaused(button->Voice()));
    // The global resume must not lift the pause the source set for itself.
    EXPECT_TRUE(music->IsPaused());
    EXPECT_TRUE(audio->IsHeardPaused(music->Voice()));
    music->UnPause();
    EXPECT_FALSE(audio->IsHeardPaused(music->Voice()));
    EXPECT_TRUE(HasEvent("sound.pause theme"));
    EXPECT_TRUE(HasEvent("sound.resume theme"));
}

TEST_F(AudioSourceTest, LiveVolumeAndClipChanges) {
    AudioSource* source = MakeSource("Music", "music/theme.wav", true);
    Frames(1);
    source->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(device->Voices()[0].gain, 0.5f);
    // Changing the clip stops the old voice and starts nothing; the next Play uses the new clip
    // with the volume set earlier.
    source->SetClip(AudioClips::LoadMusic("night"));
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_EQ(device->Voices()[0].clip->Name(), "night");
    EXPECT_FLOAT_EQ(device->Voices()[0].gain, 0.5f);
}

TEST_F(AudioSourceTest, DestroyedOrCopiedSources) {
    AudioSource* source = MakeSource("Loop", "sounds/long.wav", true);
    source->volume = 0.3f;
    Frames(1);
    // The copy carries the fields, including the volume of 0.3, but gets a voice of its own, so
    // the backend holds two.
    Object* copy = Instantiate(source->Owner());
    Frames(1);
    auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_TRUE(copied->IsPlaying());
    EXPECT_EQ(copied->Clip(), source->Clip());
    EXPECT_FLOAT_EQ(audio->Gain(copied->Voice()), 0.3f);
    EXPECT_EQ(device->Voices().size(), 2u);

    // Both voices loop and would not end by themselves, so an empty backend shows that they went
    // with their sources.
    Destroy(&source->Owner());
    Destroy(copy);
    Frames(1);
    EXPECT_TRUE(device->Voices().empty());
    EXPECT_EQ(audio->VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, WithoutSoundModuleSourcesStaySilent) {
    Runtime bare;  // a runtime without the module: sources do nothing, nothing breaks
    bare.CreateScene("Bare");
    Object* o = Object::Create("Music");
    auto* source = o->AddComponent<AudioSource>();
    source->clip.SetPath("music/theme.wav");
    bare.StepFrames(2);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    // There is no voice to seek, so the source keeps the position itself and gives it back.
    source->SetTime(1);
    EXPECT_EQ(source->Time(), 1);
}

}  // namespace
}  // namespace vorn::test
