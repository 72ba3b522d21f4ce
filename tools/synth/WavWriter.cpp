/*
 * Encodes audio samples as a complete WAV file in memory. Chunk sizes are worked out first, since
 * the RIFF header states the total before any data follows. ByteSink then appends the fields in
 * file order, and ToPcm converts each sample on its way into the data chunk.
 */
#include "synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace vorn::synth {

namespace {

class ByteSink {
public:
    explicit ByteSink(std::vector<uint8_t>& bytes) : m_Bytes(bytes) {}
    void Tag(std::string_view tag) { m_Bytes.insert(m_Bytes.end(), tag.begin(), tag.end()); }
    // Keeps the low 16 bits, low byte first: 0x1234 becomes 34 12.
    void U16(uint32_t v) {
        m_Bytes.push_back(static_cast<uint8_t>(v));
        m_Bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }

private:
    std::vector<uint8_t>& m_Bytes;
};

int16_t ToPcm(float sample) {
    const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    // Scaling by 32767 keeps both ends symmetric: 1.0 gives 32767, -1.0 gives -32767.
    return static_cast<int16_t>(std::lround(clamped * 32767.0));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Audio& audio) {
    const uint32_t channels = static_cast<uint32_t>(audio.channels);
    const uint32_t rate = static_cast<uint32_t>(audio.sampleRate);
    const uint32_t dataBytes = static_cast<uint32_t>(audio.samples.size() * 2);
    // Nine 4-byte header fields plus six for the single loop: 36 + 24 = 60. Adding a field below
    // means changing this.
    const uint32_t smplBytes = audio.hasLoopRegion ? 60 : 0;
    // Counts everything after the first 8 bytes; 100 samples without a loop give 4 + 24 + 208 =
    // 236 in a 244-byte file.
    const uint32_t riffBytes = 4 + (8 + 16) + (8 + dataBytes) + (smplBytes ? 8 + smplBytes : 0);

    std::vector<uint8_t> bytes;
    bytes.reserve(riffBytes + 8);
    ByteSink out(bytes);
    out.Tag("RIFF");
    out.U32(riffBytes);
    out.Tag("WAVE");

    out.Tag("fmt ");
    out.U32(16);
    out.U16(1);  // PCM
    out.U16(channels);
    out.U32(rate);
    out.U32(rate * channels * 2);
    out.U16(channels * 2);
    out.U16(16);

    out.Tag("data");
    out.U32(dataBytes);
    for (float sample : audio.samples) out.U16(static_cast<uint16_t>(ToPcm(sample)));

    if (smplBytes) {
        out.Tag("smpl");
        out.U32(smplBytes);
        out.U32(0);  // manufacturer
        out.U32(0);  // product
        out.U32(static_cast<uint32_t>(1000000000.0 / rate));
        out.U32(60);  // unity note
        out.U32(0);   // pitch fraction
        out.U32(0);   // SMPTE format
        out.U32(0);   // SMPTE offset
        out.U32(1);   // loops
        out.U32(0);   // sampler data
        out.U32(0);   // cue id
        out.U32(0);   // forward
        out.U32(static_cast<uint32_t>(audio.loopStart));
        // loopEnd is one past the region, so a loop over frames 0 to 1000 stores 999.
        out.U32(static_cast<uint32_t>(audio.loopEnd - 1));  // last frame, inclusive
        out.U32(0);                                         // fraction
        out.U32(0);                                         // forever
    }
    return bytes;
}

}  // namespace vorn::synth
