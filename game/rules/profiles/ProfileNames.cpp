#include "game/rules/profiles/ProfileNames.h"

#include "game/rules/text/GameText.h"

namespace vorn::game {

namespace {
constexpr std::string_view kFilePrefix = "profile-";
// The longest file name is this plus ".talent.bak.tmp" or ".talent.damaged", well inside the
// 255 bytes that common file systems allow.
constexpr size_t kMaxFileNameBytes = 200;

// Decodes one UTF-8 sequence at `i`; false when it is malformed, overlong or a surrogate.
bool NextCodePoint(std::string_view text, size_t& i, char32_t& out) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || i + length > text.size()) return false;
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += length;
    out = cp;
    return true;
}
}  // namespace

std::string ProfileNames::FileName(std::string_view name) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(kFilePrefix);
    for (char c : name) {
        auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) {
            out += c;
        } else {
            out += '_';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
    return out;
}

std::optional<std::string> ProfileNames::Refusal(std::string_view name) {
    if (name.empty()) return GameText::Get(texts::kProfileNameEmpty);
    // The profile list joins names with "-", so such a name would not survive a restart.
    if (name.find('-') != std::string_view::npos) return GameText::Get(texts::kProfileNameDash);
    if (!IsUtf8(name)) return GameText::Get(texts::kProfileNameUnreadable);
    if (FileName(name).size() > kMaxFileNameBytes) return GameText::Get(texts::kProfileNameTooLong);
    return std::nullopt;
}

bool ProfileNames::IsUtf8(std::string_view text) {
    char32_t cp;
    for (size_t i = 0; i < text.size();)
        if (!NextCodePoint(text, i, cp)) return false;
    return true;
}

std::u16string ProfileNames::Utf16(std::string_view name) {
    std::u16string out;
    char32_t cp;
    for (size_t i = 0; i < name.size();) {
        if (!NextCodePoint(name, i, cp)) return {};
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
    }
    return out;
}

}  // namespace vorn::game
