/*
 * Checks how clip names turn into loaded clips: the folder for effects or music, the order of the
 * content roots, the names that are refused, and the warnings for files that are missing or
 * unreadable. Tests write extra wave files into the fixture's temporary root, load by name, and
 * tell clips apart by their length. The warnings collected by the fixture are counted, since a
 * failed load should be reported once and not on every try.
 */
#include <fstream>

#include "engine/audio/AudioClipRef.h"
#include "tests/engine/audio/AudioFixture.h"

namespace vorn::test {
namespace {

using AudioClipsTest = AudioTest;

TEST_F(AudioClipsTest, LoadsEffectsAndMusicByNameOnce) {
    AudioClipHandle click = AudioClips::Load("click");
    ASSERT_TRUE(click);
    EXPECT_FALSE(click->IsMusic());
    EXPECT_NEAR(click->Duration(), 400.0 / kFixtureRate, 1e-9);
    EXPECT_EQ(click->SampleRate(), kFixtureRate);
    // Equal handles show that the second load returned the clip already held.
    EXPECT_EQ(AudioClips::Load("click"), click);
    EXPECT_EQ(AudioClips::Load("click.wav"), click);  // the same file is one clip

    AudioClipHandle theme = AudioClips::LoadMusic("theme");
    ASSERT_TRUE(theme);
    EXPECT_TRUE(theme->IsMusic());
    EXPECT_NEAR(theme->Duration(), 2.0, 1e-9);
    EXPECT_FALSE(AudioClips::Load("theme"));  // music is not looked for among the effects
    EXPECT_TRUE(warnings.size() == 1 && warnings[0].find("theme") != std::string::npos);
}

TEST_F(AudioClipsTest, SearchesContentRootsInOrder) {
    std::filesystem::path generated = root / "build-content";
    WriteSineWav(generated / "sounds/chime.wav", 800);
    // 1600 samples last 0.2 s against 0.05 s for the click in the first root, so the length tells
    // which file was loaded.
    WriteSineWav(generated / "sounds/click.wav", 1600);
    AudioClips::SetContentRoots({root.string(), generated.string()});

    AudioClipHandle chime = AudioClips::Load("chime");  // only in the second root
    ASSERT_TRUE(chime);
    EXPECT_NEAR(chime->Duration(), 0.1, 1e-9);
    AudioClipHandle click = AudioClips::Load("click");  // in both: the first root wins
    ASSERT_TRUE(click);
    EXPECT_NEAR(click->Duration(), 0.05, 1e-9);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AudioClipsTest, MissingClipWarnsOnceByNameAndPlaysNothing) {
    EXPECT_FALSE(AudioClips::Load("nope"));
    EXPECT_FALSE(AudioClips::Load("nope"));
    // A voice id of 0 means that nothing was started.
    EXPECT_EQ(audio->PlayOneShot("nope", {}), 0u);
    AudioSource* source = MakeSource("Music", "music/absent.wav", true);
    Frames(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(device->StartCount(), 0);
    // Three tries at "nope" give one warning, and the source's missing music gives the other.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"nope\" is missing"), std::string::npos);
    EXPECT_NE(warnings[0].find(root.string()), std::string::npos);  // says where it looked
    EXPECT_NE(warnings[1].find("absent"), std::string::npos);
}

TEST_F(AudioClipsTest, NamesCannotLeaveTheContentFolders) {
    WriteSineWav(root / "secret.wav", 400);
    WriteSineWav(root / "sounds/ui/tick.wav", 400);
    EXPECT_TRUE(AudioClips::Load("ui/tick"));
    // Names such as "../secret", "ui//tick" and "./click" would reach an existing file if simply
    // joined to the sounds folder, so the failure has to come from the check of the name itself.
    for (const char* name :
         {"../secret", "/tmp/secret", "ui/../../secret", "ui//tick", "ui\\tick", "", "./click"}) {
        // Emptied for each name, so that the count below belongs to this one alone.
        warnings.clear();
        EXPECT_FALSE(AudioClips::Load(name)) << name;
        EXPECT_EQ(warnings.size(), 1u) << name;
    }
}

TEST_F(AudioClipsTest, UnreadableFileIsWarnedAboutWithItsName) {
    std::ofstream(root / "sounds/broken.wav") << "not a wave file";
    EXPECT_FALSE(AudioClips::Load("broken"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("broken.wav"), std::string::npos);
    // Playing the broken clip after the failed load starts nothing and adds no second warning.
    EXPECT_EQ(audio->PlayOneShot("broken", {}), 0u);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(AudioClipsTest, DesignerReferencePicksTheKindByFolder) {
    AudioClipRef ref;
    ref.SetPath("sounds/click.wav");
    ASSERT_TRUE(ref.Get());
    EXPECT_FALSE(ref.Get()->IsMusic());
    ref.SetPath("music/theme.wav");
    ASSERT_TRUE(ref.Get());
    EXPECT_TRUE(ref.Get()->IsMusic());
    AudioClipRef copy = ref;
    EXPECT_EQ(copy.Get(), ref.Get());
    // The folder is neither sounds nor music, so no kind can be picked and the reference stays
    // empty.
    ref.SetPath("pictures/theme.wav");
    EXPECT_FALSE(ref.Get());
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace vorn::test
