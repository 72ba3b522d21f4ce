/*
 * Builds a complete PNG in memory. EncodePng flattens the picture into scanlines, ZlibStored wraps
 * them in a zlib stream, and PutChunk frames each part. The signature, IHDR, IDAT and IEND must
 * stay in that order.
 */
#include "synth/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Crc32.h"

namespace vorn::synth {

namespace {

// Most significant byte first, as PNG fields and the Adler-32 trailer require.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts the data alone, while the CRC covers type and data; typeAt marks where the CRC
// range begins.
void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, vorn::Crc32(out.data() + typeAt, out.size() - typeAt));
}

std::vector<uint8_t> ZlibStored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t at = 0;
    do {
        // A stored block has a 16-bit length, so 70000 bytes become blocks of 65535 and 4465. The
        // do-while still writes one final block for empty input.
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        // The length goes low byte first, followed by its complement, which decoders check.
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<ptrdiff_t>(at),
                 raw.begin() + static_cast<ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    uint32_t a = 1, b = 0;  // Adler-32
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(z, (b << 16) | a);
    return z;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Image& image) {
    std::vector<uint8_t> raw;
    // Each row takes one filter byte plus three bytes per pixel.
    raw.reserve(size_t(image.Height()) * (1 + 3 * size_t(image.Width())));
    for (int y = 0; y < image.Height(); ++y) {
        raw.push_back(0);  // no row filter
        for (int x = 0; x < image.Width(); ++x) {
            const Rgb& c = image.Pixels()[size_t(y) * image.Width() + x];
            raw.insert(raw.end(), {c.r, c.g, c.b});
        }
    }
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(image.Width()));
    PutU32(header, static_cast<uint32_t>(image.Height()));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit, RGB, deflate, adaptive, no interlace

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", ZlibStored(raw));
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace vorn::synth
