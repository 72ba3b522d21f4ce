#include <gtest/gtest.h>

#include "synth/Score.h"
#include "synth/ScoreLoader.h"
#include "synth/WavWriter.h"
#include "tools/synth/SynthTestSupport.h"

namespace vorn::synth {
namespace {

using test::LargestStep;
using test::ReadU32;
using test::SeamStep;
using test::WavChunks;

Audio Render(const std::string& json) {
    return RenderScore(ParseScore(json, "test.music.json"));
}

// A sine pad whose last note rings past the end of the loop, a kit channel and an echo: the parts
// that make a loop seam audible when the tail is not carried over.
std::string TwoPatternScore(int loop) {
    return std::string(R"({
      "bpm": 120, "rows_per_beat": 2, "swing": 0.2, "loop": )") +
           std::to_string(loop) + R"(,
      "instruments": {
        "pad": {"voices": [{"wave": "sine", "envelope": {"attack": 0.05, "release": 0.6}},
                           {"wave": "triangle", "transpose": 12, "gain": 0.3}]},
        "tick": {"oneshot": true, "voices": [{"wave": "noise", "filter": {"type": "highpass", "cutoff": 5000},
                 "envelope": {"attack": 0.001, "decay": 0.05, "sustain": 0, "hold": 0, "release": 0}}]}
      },
      "channels": {
        "pad": {"instrument": "pad", "gain": 0.4, "pan": -0.3, "echo": {"time": 0.25, "feedback": 0.4, "mix": 0.3}},
        "drums": {"kit": {"t": "tick"}, "gain": 0.2, "pan": 0.3}
      },
      "patterns": {
        "intro": {"pad": "G3 . . . - . . ."},
        "a": {"pad": "C4 . E4 . | G4 . . .", "drums": "t . t:0.5 . | t . t t"}
      },
      "order": ["intro", "a", "a"]
    })";
}

TEST(SynthScore, SameScoreGivesTheSameBytes) {
    EXPECT_EQ(EncodeWav(Render(TwoPatternScore(1))), EncodeWav(Render(TwoPatternScore(1))));
}

TEST(SynthScore, WholeFileLoopsWithoutASeam) {
    const Audio audio = Render(TwoPatternScore(0));
    ASSERT_EQ(audio.channels, 2);
    EXPECT_FALSE(audio.hasLoopRegion);
    // 3 patterns x 8 rows at 4 rows a second.
    EXPECT_EQ(audio.Frames(), size_t(6.0 * kSampleRate));
    // The held G4 and the echo still sound at the end; carried over, they make the jump from the
    // last frame to the first as small as any step inside the file.
    EXPECT_GT(std::fabs(test::Sample(audio, audio.Frames() - 1)), 0.01f);
    EXPECT_LE(SeamStep(audio, 0, audio.Frames()), LargestStep(audio, 0, audio.Frames()));
    EXPECT_LT(SeamStep(audio, 0, audio.Frames()), 0.05f);
}

TEST(SynthScore, IntroIsPlayedOnceAndTheLoopRegionIsMarkedInTheWav) {
    const Audio audio = Render(TwoPatternScore(1));
    const size_t intro = size_t(2.0 * kSampleRate), body = size_t(4.0 * kSampleRate);
    ASSERT_TRUE(audio.hasLoopRegion);
    EXPECT_EQ(audio.Frames(), intro + 2 * body);
    EXPECT_EQ(audio.loopStart, intro + body);
    EXPECT_EQ(audio.loopEnd, audio.Frames());
    EXPECT_LT(SeamStep(audio, audio.loopStart, audio.loopEnd), 0.05f);

    const std::vector<uint8_t> wav = EncodeWav(audio);
    bool foundLoop = false;
    for (const auto& [tag, where] : WavChunks(wav)) {
        if (tag != "smpl") continue;
        foundLoop = true;
        ASSERT_EQ(ReadU32(wav, where.first + 28), 1u);  // one loop
        EXPECT_EQ(ReadU32(wav, where.first + 36 + 8), audio.loopStart);
        EXPECT_EQ(ReadU32(wav, where.first + 36 + 12), audio.loopEnd - 1);
    }
    EXPECT_TRUE(foundLoop);
}

TEST(SynthScore, NoteLastsUntilTheNextEventInItsChannel) {
    // One row = 0.25 s; the note is cut by "-" after two rows and released over 0.1 s.
    const Audio audio = Render(R"({"bpm": 60, "stereo": false,
      "instruments": {"beep": {"voices": [{"wave": "square", "envelope": {"attack": 0, "release": 0.1}}]}},
      "channels": {"a": {"instrument": "beep", "gain": 0.5}},
      "patterns": {"p": {"a": "A4 . - . . . . ."}}, "order": ["p"]})");
    ASSERT_EQ(audio.channels, 1);
    auto peakIn = [&](double from, double to) {
        float peak = 0.0f;
        for (size_t i = size_t(from * kSampleRate); i < size_t(to * kSampleRate); ++i)
            peak = std::max(peak, std::fabs(audio.samples[i]));
        return peak;
    };
    EXPECT_GT(peakIn(0.4, 0.5), 0.4f);
    EXPECT_EQ(peakIn(0.61, 2.0), 0.0f);
    // 440 Hz: about 880 sign changes a second while it sounds.
    EXPECT_NEAR(test::ZeroCrossings(audio, 0, size_t(0.5 * kSampleRate)), 440, 6);
}

}  // namespace
}  // namespace vorn::synth
