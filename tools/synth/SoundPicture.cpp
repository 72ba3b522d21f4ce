/*
 * Draws a sound into an image of fixed width, with the waveform lanes stacked above one
 * spectrogram. FrameAt maps columns to sample frames for both parts, so a moment in a lane sits
 * straight above the same moment in the spectrogram. Each lane draws its grid first and the trace
 * over it, while the spectrogram fills every pixel of its area and gets its marks afterwards.
 * DrawSoundPicture computes the layout and hands each part its top row.
 */
#include "synth/SoundPicture.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "synth/Fft.h"

namespace vorn::synth {

namespace {

constexpr int kWidth = 1200;
constexpr int kLaneHeight = 150;
constexpr int kSpectrumHeight = 360;
constexpr int kGap = 6;
// These limits define the frequency axis for both the spectrogram rows and the lines placed by
// FreqToRow, so the two stay aligned when a limit changes.
constexpr double kLowHz = 30.0;
constexpr double kHighHz = 20000.0;
constexpr Rgb kBackground{16, 18, 24};
constexpr Rgb kGridDim{44, 48, 58};
constexpr Rgb kGridBright{80, 86, 100};

// Gives the frame where column x starts, as a fraction: with 48000 frames a column spans 40, and
// column 3 starts at 120. Passing x + 1 gives the column's end.
double FrameAt(int x, size_t frames) {
    return static_cast<double>(x) * static_cast<double>(frames) / kWidth;
}

double TimeStep(double seconds) {
    if (seconds <= 1.0) return 0.05;
    if (seconds <= 3.0) return 0.1;
    if (seconds <= 20.0) return 1.0;
    return 5.0;
}

// Lines start at k = 1, so the left edge has none, and a sound of zero length draws no grid lines.
void DrawTimeGrid(Image& image, const Audio& audio, int top, int height) {
    const double seconds = audio.Seconds();
    const double step = TimeStep(seconds);
    for (int k = 1; k * step < seconds; ++k) {
        const int x = static_cast<int>(k * step / seconds * kWidth);
        // Every tenth line is bright, and every fifth too once steps are whole seconds: each 0.5 s
        // at a step of 0.05, each 5 s at a step of 1.
        const bool major = k % 10 == 0 || (step >= 1.0 && k % 5 == 0);
        for (int y = top; y < top + height; ++y) image.Set(x, y, major ? kGridBright : kGridDim);
    }
    if (audio.hasLoopRegion) {
        const int x = static_cast<int>(static_cast<double>(audio.loopStart) / audio.Frames() * kWidth);
        for (int y = top; y < top + height; ++y) image.Set(x, y, Rgb{230, 200, 40});
    }
}

void DrawWaveLane(Image& image, const Audio& audio, int channel, int top) {
    const size_t frames = audio.Frames();
    const int mid = top + kLaneHeight / 2;
    // Full scale reaches 71 pixels from the middle, leaving room for the limit lines one pixel
    // further out.
    const double scale = (kLaneHeight / 2 - 4);
    DrawTimeGrid(image, audio, top, kLaneHeight);
    for (int x = 0; x < kWidth; ++x) image.Set(x, mid, kGridBright);
    for (int x = 0; x < kWidth; ++x) {
        image.Set(x, mid - static_cast<int>(scale) - 1, Rgb{90, 30, 30});
        image.Set(x, mid + static_cast<int>(scale) + 1, Rgb{90, 30, 30});
    }
    for (int x = 0; x < kWidth && frames > 0; ++x) {
        // A column always covers at least one sample, even when there are fewer frames than
        // columns. With 600 frames, columns 10 and 11 both show frame 5. This also keeps the RMS
        // division away from zero.
        const size_t begin = std::min(frames - 1, static_cast<size_t>(FrameAt(x, frames)));
        const size_t end = std::max(begin + 1, std::min(frames, static_cast<size_t>(FrameAt(x + 1, frames))));
        // Starting from the previous column's last sample joins the columns into one trace.
        double lo = 1e9, hi = -1e9, sum = 0.0;
        for (size_t i = begin > 0 ? begin - 1 : 0; i < end; ++i) {
            const double s = audio.samples[i * audio.channels + channel];
            lo = std::min(lo, s);
            hi = std::max(hi, s);
            // The sample borrowed from the previous column extends the trace but stays out of this
            // column's RMS.
            if (i >= begin) sum += s * s;
        }
        // With few samples to a column the trace itself is the picture; RMS would only blur it.
        const bool dense = end - begin >= 32;
        const bool clipped = hi > 1.0 || lo < -1.0;
        const Rgb peakColour = clipped ? Rgb{240, 70, 60} : dense ? Rgb{45, 105, 175} : Rgb{160, 215, 250};
        // Image rows grow downwards, so the highest sample gives the first row. The limit of 1.05
        // is 74 pixels, which keeps a clipped peak inside its own lane.
        for (int y = mid - static_cast<int>(std::min(hi, 1.05) * scale);
             y <= mid - static_cast<int>(std::max(lo, -1.05) * scale); ++y) {
            image.Set(x, y, peakColour);
        }
        if (!dense) continue;
        const double rms = std::sqrt(sum / static_cast<double>(end - begin));
        for (int y = mid - static_cast<int>(rms * scale); y <= mid + static_cast<int>(rms * scale); ++y) {
            image.Set(x, y, Rgb{160, 215, 250});
        }
    }
}

// Blends linearly between neighbouring stops. Level 0.5 scales to 2.5, halfway between the third
// and fourth stops, giving about {192, 60, 95}.
Rgb Heat(double level) {  // 0..1
    static constexpr Rgb kStops[] = {{16, 18, 24},  {40, 20, 110},  {150, 30, 140},
                                     {235, 90, 50}, {250, 200, 60}, {255, 255, 230}};
    constexpr int kLast = static_cast<int>(std::size(kStops)) - 1;
    level = std::clamp(level, 0.0, 1.0) * kLast;
    // Level 1.0 would land on the last stop, which has no successor; capping i makes it the far
    // end of the last pair instead.
    const int i = std::min(static_cast<int>(level), kLast - 1);
    const double f = level - i;
    auto mixChannel = [f](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * f); };
    return {mixChannel(kStops[i].r, kStops[i + 1].r), mixChannel(kStops[i].g, kStops[i + 1].g),
            mixChannel(kStops[i].b, kStops[i + 1].b)};
}

// Equal frequency ratios take equal heights: 20 kHz is the top row, 30 Hz the bottom one, and 1
// kHz falls 165 rows below the top.
int FreqToRow(double hz, int top) {
    const double u = std::log(hz / kLowHz) / std::log(kHighHz / kLowHz);
    return top + static_cast<int>((1.0 - u) * (kSpectrumHeight - 1));
}

void DrawSpectrogram(Image& image, const Audio& audio, int top) {
    const size_t frames = audio.Frames();
    // Short windows show clicks sharply in short sounds; zero-padding to a long transform keeps
    // the low rows smooth instead of repeating one coarse bin.
    const size_t n = audio.Seconds() < 0.3 ? 512 : audio.Seconds() < 1.0 ? 1024 : 2048;
    constexpr size_t kTransform = 8192;
    const double binHz = static_cast<double>(audio.sampleRate) / kTransform;
    std::vector<double> window(n);
    for (size_t i = 0; i < n; ++i) window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (n - 1));
    // A full-scale sine peaks at n/4 through a Hann window.
    const double reference = n / 4.0;
    std::vector<std::complex<double>> buffer(kTransform);
    std::vector<double> magnitude(kTransform / 2);
    for (int x = 0; x < kWidth; ++x) {
        // Half a column's width is added so that the window sits on the middle of the column.
        const long long centre = static_cast<long long>(FrameAt(x, frames) + FrameAt(1, frames) / 2);
        // Fft works in place, so the last column's result must be cleared; the zeros after the
        // first n entries are the padding.
        std::fill(buffer.begin(), buffer.end(), std::complex<double>());
        for (size_t i = 0; i < n; ++i) {
            const long long at = centre - static_cast<long long>(n / 2) + static_cast<long long>(i);
            double s = 0.0;
            // Windows near either end reach past the sound, and what lies outside counts as
            // silence.
            if (at >= 0 && at < static_cast<long long>(frames)) {
                for (int c = 0; c < audio.channels; ++c) s += audio.samples[at * audio.channels + c];
                s /= audio.channels;
            }
            buffer[i] = {s * window[i], 0.0};
        }
        Fft(buffer);
        // The input is real, so the upper half of the transform only mirrors the lower.
        for (size_t k = 0; k < kTransform / 2; ++k) magnitude[k] = std::abs(buffer[k]) / reference;
        for (int y = 0; y < kSpectrumHeight; ++y) {
            const double u0 = 1.0 - (y + 1.0) / kSpectrumHeight,
                         u1 = 1.0 - static_cast<double>(y) / kSpectrumHeight;
            const double f0 = kLowHz * std::pow(kHighHz / kLowHz, u0),
                         f1 = kLowHz * std::pow(kHighHz / kLowHz, u1);
            // Bin 0, the constant offset, is never shown. Low rows are narrower than a bin, so b1
            // is held to at least b0: at 48 kHz the bottom row, 30 to 30.5 Hz, reads bin 5 alone.
            const size_t b0 = std::clamp<size_t>(static_cast<size_t>(f0 / binHz), 1, kTransform / 2 - 1);
            const size_t b1 = std::min(kTransform / 2 - 1, std::max(b0, static_cast<size_t>(f1 / binHz)));
            double m = 0.0;
            // The maximum keeps a narrow tone visible in the high rows, where an average over many
            // bins would dim it.
            for (size_t b = b0; b <= b1; ++b) m = std::max(m, magnitude[b]);
            // The floor avoids the logarithm of zero. The colours span 100 dB: -100 dB or less is
            // the darkest, -50 dB the middle, 0 dB the brightest.
            const double db = 20.0 * std::log10(std::max(m, 1e-9));
            image.Set(x, top + y, Heat((db + 100.0) / 100.0));
        }
    }
    // Only short ticks at the top, so that time lines do not cover the spectrum.
    DrawTimeGrid(image, audio, top, 4);
    for (double hz : {50.0, 100.0, 500.0, 1000.0, 5000.0, 10000.0}) {
        const bool major = hz == 100.0 || hz == 1000.0 || hz == 10000.0;
        const int y = FreqToRow(hz, top);
        for (int x = 0; x < kWidth; x += major ? 2 : 6)
            image.Set(x, y, major ? Rgb{200, 200, 210} : kGridBright);
    }
}

}  // namespace

// A stereo sound gives two lanes of 156 rows with their gaps plus 360 for the spectrum, 672 in
// all.
Image DrawSoundPicture(const Audio& audio) {
    const int lanes = audio.channels;
    const int height = lanes * (kLaneHeight + kGap) + kSpectrumHeight;
    Image image(kWidth, height, kBackground);
    for (int c = 0; c < lanes; ++c) DrawWaveLane(image, audio, c, c * (kLaneHeight + kGap));
    DrawSpectrogram(image, audio, lanes * (kLaneHeight + kGap));
    return image;
}

}  // namespace vorn::synth
