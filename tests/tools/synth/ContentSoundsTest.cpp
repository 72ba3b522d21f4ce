// Every authored sound and music source renders, stays within full scale, and sits where the
// mix wants it: effects below the music, music looping without a seam.
#include <gtest/gtest.h>

#include <filesystem>

#include "synth/AudioStats.h"
#include "synth/SourceFile.h"
#include "tools/synth/SynthTestSupport.h"

namespace vorn::synth {
namespace {

std::vector<std::filesystem::path> Sources(const char* folder) {
    std::vector<std::filesystem::path> paths;
    const std::filesystem::path dir = std::filesystem::path(VORN_CONTENT_DIR) / folder / "src";
    if (std::filesystem::is_directory(dir))
        for (const auto& entry : std::filesystem::directory_iterator(dir)) paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(ContentSounds, EveryEffectAndTrackRendersCleanlyAndEffectsSitUnderTheMusic) {
    const std::vector<std::filesystem::path> effects = Sources("sounds");
    const std::vector<std::filesystem::path> music = Sources("music");
    ASSERT_FALSE(effects.empty());
    ASSERT_FALSE(music.empty());

    double quietestMusic = 0.0;
    for (const std::filesystem::path& path : music) {
        SCOPED_TRACE(path.string());
        ASSERT_EQ(KindOfSource(path), SourceKind::Music);
        const Audio audio = RenderSourceFile(path);
        const AudioStats stats = MeasureAudio(audio);
        EXPECT_EQ(stats.clipped, 0u);
        quietestMusic = std::min(quietestMusic, stats.loudestDb);
        const size_t start = audio.hasLoopRegion ? audio.loopStart : 0;
        const size_t end = audio.hasLoopRegion ? audio.loopEnd : audio.Frames();
        EXPECT_LE(test::SeamStep(audio, start, end), test::LargestStep(audio, start, end));
    }
    for (const std::filesystem::path& path : effects) {
        SCOPED_TRACE(path.string());
        ASSERT_EQ(KindOfSource(path), SourceKind::Effect);
        const Audio audio = RenderSourceFile(path);
        const AudioStats stats = MeasureAudio(audio);
        EXPECT_EQ(stats.clipped, 0u);
        EXPECT_GT(stats.peakDb, -40.0) << "barely audible";
        EXPECT_LT(stats.loudestDb, quietestMusic) << "louder than the music";
        // Effects end in silence, so a one-shot never stops with a click.
        EXPECT_LT(std::fabs(audio.samples.back()), 1e-3f);
    }
}

}  // namespace
}  // namespace vorn::synth
