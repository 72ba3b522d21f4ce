/*
 * Keeps the pixels in one row-major vector, so pixel (x, y) sits at y * width + x, which is also
 * the order EncodePng walks.
 */
#pragma once
// An RGB picture in memory, for the waveform and spectrogram plots.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorn::synth {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

class Image {
public:
    Image(int width, int height, Rgb fill)
        : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height, fill) {}

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    const std::vector<Rgb>& Pixels() const { return m_Pixels; }

    // Points outside the picture are dropped, so shapes may hang over an edge; FillRect relies on
    // this.
    void Set(int x, int y, Rgb c) {
        if (x >= 0 && y >= 0 && x < m_Width && y < m_Height) m_Pixels[size_t(y) * m_Width + x] = c;
    }
    void FillRect(int x, int y, int w, int h, Rgb c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) Set(i, j, c);
    }

private:
    int m_Width;
    int m_Height;
    std::vector<Rgb> m_Pixels;
};

}  // namespace vorn::synth
