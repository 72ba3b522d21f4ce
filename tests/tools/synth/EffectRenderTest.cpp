/*
 * Renders small effects from JSON text and checks the samples by measurement rather than against
 * stored recordings. Render parses the text and hands the result to RenderEffect; the tests then
 * compare encoded bytes, peaks in a time window, or counts of sign changes, which stand in for
 * pitch and brightness. The envelopes are written out so that the expected times and counts can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include "synth/Effect.h"
#include "synth/EffectLoader.h"
#include "synth/WavWriter.h"
#include "tools/synth/SynthTestSupport.h"

namespace vorn::synth {
namespace {

using test::ZeroCrossings;

Audio Render(const std::string& json) {
    return RenderEffect(ParseEffect(json, "test.sfx.json"));
}

// The noise and brown voices give the seed something to change; the square voice adds slide,
// vibrato and filter sweep to the comparison.
constexpr const char* kNoisyPop = R"({
  "seed": 7,
  "voices": [
    {"wave": "square", "freq": 300, "freq_end": 90, "duty": 0.3, "vibrato": {"rate": 9, "depth": 0.5},
     "filter": {"type": "lowpass", "cutoff": 4000, "cutoff_end": 300, "q": 2},
     "envelope": {"attack": 0.01, "decay": 0.05, "sustain": 0.4, "hold": 0.05, "release": 0.1}},
    {"wave": "noise", "freq": 3000, "gain": 0.5, "drive": 2,
     "envelope": {"attack": 0.001, "decay": 0.03, "sustain": 0, "hold": 0, "release": 0}},
    {"wave": "brown", "start": 0.05, "filter": {"type": "bandpass", "cutoff": 800, "q": 3},
     "envelope": {"attack": 0.02, "hold": 0.02, "release": 0.05}}
  ]
})";

TEST(SynthEffect, SameParametersGiveTheSameBytesAndTheSeedChangesThem) {
    const std::vector<uint8_t> first = EncodeWav(Render(kNoisyPop));
    // A second render in the same process also shows that the first left no state behind that
    // alters the sound.
    const std::vector<uint8_t> second = EncodeWav(Render(kNoisyPop));
    EXPECT_EQ(first, second);

    std::string reseeded = kNoisyPop;
    // The 9 is the length of "seed": 7 with its quotes. If the spacing in kNoisyPop changes, find
    // fails and replace throws.
    reseeded.replace(reseeded.find("\"seed\": 7"), 9, "\"seed\": 8");
    EXPECT_NE(first, EncodeWav(Render(reseeded)));
}

TEST(SynthEffect, LastsExactlyItsEnvelopeAndEndsInSilence) {
    // attack + decay + hold + release = 0.18 s, then 0.05 s of tail.
    const Audio audio = Render(R"({"tail": 0.05, "voices": [{"wave": "saw", "freq": 440,
        "envelope": {"attack": 0.01, "decay": 0.02, "sustain": 0.5, "hold": 0.05, "release": 0.1}}]})");
    const size_t voiceFrames = static_cast<size_t>(std::ceil(0.18 * kSampleRate));
    ASSERT_EQ(audio.Frames(), voiceFrames + static_cast<size_t>(0.05 * kSampleRate));
    // With one channel a sample index equals a frame index, which peakIn relies on.
    EXPECT_EQ(audio.channels, 1);

    auto peakIn = [&](double from, double to) {
        float peak = 0.0f;
        for (size_t i = size_t(from * kSampleRate); i < size_t(to * kSampleRate); ++i)
            peak = std::max(peak, std::fabs(audio.samples[i]));
        return peak;
    };
    // This 5 ms window holds 2.2 periods of 440 Hz, enough for the saw to reach its peak.
    EXPECT_GT(peakIn(0.005, 0.01), 0.3f);              // attack rising
    // Decay ends at 0.03 s and the hold at 0.08 s, so the window lies wholly on the sustain level.
    EXPECT_NEAR(peakIn(0.04, 0.08), 0.5f, 0.08f);      // sustain level
    // Release runs from 0.08 to 0.18 s; a straight fall from 0.5 would leave 0.025 at 0.175 s.
    EXPECT_LT(peakIn(0.175, 0.18), 0.03f);             // release nearly done
    // Starts 0.5 ms after the voice ends, clear of its last frame, which is rounded up.
    EXPECT_EQ(peakIn(0.1805, audio.Seconds()), 0.0f);  // tail is exact silence
}

TEST(SynthEffect, PitchSlideMovesTheFrequencyTheRightWay) {
    struct Case {
        const char* name;
        double from, to;
    };
    for (const Case& c : {Case{"up", 200, 800}, Case{"down", 800, 200}}) {
        SCOPED_TRACE(c.name);
        const Audio audio = Render(std::string(R"({"voices": [{"wave": "sine", "freq": )") +
                                   std::to_string(c.from) + R"(, "freq_end": )" + std::to_string(c.to) +
                                   R"(, "envelope": {"attack": 0, "hold": 1.0, "release": 0}}]})");
        const size_t quarter = audio.Frames() / 4;
        // Held as double so that late / early keeps its fraction.
        const double early = ZeroCrossings(audio, 0, quarter);
        const double late = ZeroCrossings(audio, 3 * quarter, audio.Frames());
        // The pitch glides evenly in semitones, f(u) = from * r^u with r = to / from, so the
        // average frequency of the last quarter is r^0.75 times that of the first.
        const double expectedRatio = std::pow(c.to / c.from, 0.75);
        // Going up the ratio is 4^0.75, about 2.83; going down it is 0.25^0.75, about 0.35. Each
        // may be off by a tenth.
        EXPECT_NEAR(late / early, expectedRatio, expectedRatio * 0.1);
        EXPECT_EQ(late > early, c.to > c.from);
    }
}

TEST(SynthEffect, HeldNoiseIsPitchedAndPlainNoiseIsNot) {
    // Noise held at 500 Hz changes value at most 500 times a second; plain noise far more often.
    const Audio held = Render(
        R"({"voices": [{"wave": "noise", "freq": 500, "envelope": {"attack": 0, "hold": 0.5, "release": 0}}]})");
    const Audio plain =
        Render(R"({"voices": [{"wave": "noise", "envelope": {"attack": 0, "hold": 0.5, "release": 0}}]})");
    // Half a second at 500 Hz holds 250 values, so about 250 sign changes at most; 260 leaves a
    // little room at the edges.
    EXPECT_LE(ZeroCrossings(held, 0, held.Frames()), 260);
    EXPECT_GT(ZeroCrossings(plain, 0, plain.Frames()), 5000);
}

TEST(SynthEffect, LowPassSweepDarkensTheSound) {
    // White noise through a low-pass sweeping 8 kHz -> 200 Hz: late on, far fewer sign changes.
    const Audio audio = Render(R"({"voices": [{"wave": "noise",
        "filter": {"type": "lowpass", "cutoff": 8000, "cutoff_end": 200},
        "envelope": {"attack": 0, "hold": 1.0, "release": 0}}]})");
    const size_t tenth = audio.Frames() / 10;
    // The cutoff falls by a factor of 40, so asking for more than 4 times the crossings leaves a
    // wide margin.
    EXPECT_GT(ZeroCrossings(audio, 0, tenth), 4 * ZeroCrossings(audio, 9 * tenth, audio.Frames()));
}

}  // namespace
}  // namespace vorn::synth
