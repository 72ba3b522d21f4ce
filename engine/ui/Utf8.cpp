/*
 * Converts between UTF-8 bytes and code points. All decoding goes through Next, so Decode,
 * OffsetOf and Length agree on how many code points a damaged text holds. Next moves forward by at
 * least one byte per call, which is what ends their loops.
 */
#include "engine/ui/Utf8.h"

namespace vorn::utf8 {

// The caller must make sure that pos is below s.size(), since the first byte is read unchecked.
char32_t Next(std::string_view s, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        ++pos;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++pos;
        return kReplacement;
    }
    if (pos + static_cast<size_t>(extra) >= s.size()) {  // cut short at the end
        pos = s.size();
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char cc = byte(pos + static_cast<size_t>(i));
        // Stops on the offending byte, not past it, because it may start a character of its own:
        // E2 41 gives U+FFFD and then 'A'.
        if ((cc & 0xC0) != 0x80) {
            pos += static_cast<size_t>(i);
            return kReplacement;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    pos += static_cast<size_t>(extra) + 1;
    // Rejects values written with more bytes than they need: C0 80 decodes to 0, below the
    // two-byte minimum 0x80. Surrogates and values above 0x10FFFF fail too, each whole sequence
    // giving one replacement.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

// U+00E9 takes the two-byte branch and becomes C3 A9.
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // There are never more code points than bytes, so this reserve is enough.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) out += Next(text, pos);
    return out;
}

std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) Append(out, cp);
    return out;
}

size_t OffsetOf(std::string_view text, size_t index) {
    size_t pos = 0;
    for (size_t i = 0; i < index && pos < text.size(); ++i) Next(text, pos);
    return pos;
}

size_t Length(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size(); ++n) Next(text, pos);
    return n;
}

}  // namespace vorn::utf8
