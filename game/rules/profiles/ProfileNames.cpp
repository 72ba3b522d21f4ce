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
// Spaces of every width a player can type; a name of these only looks empty.
bool IsSpace(char32_t cp) {
    return cp == ' ' || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200B) || cp == 0x202F ||
           cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}
// Control characters, line and paragraph breaks and NUL: nothing a list or a label can show.
bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

std::optional<std::string> ProfileNames::NameOfFile(std::string_view fileName) {
    if (!fileName.starts_with(kFilePrefix)) return std::nullopt;
    std::string name;
    for (size_t i = kFilePrefix.size(); i < fileName.size(); ++i) {
        char c = fileName[i];
        if (c != '_') {
            name += c;
            continue;
        }
        if (i + 2 >= fileName.size()) return std::nullopt;
        int high = HexDigit(fileName[i + 1]), low = HexDigit(fileName[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        name += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // Only the one spelling the encoding writes counts ("_61" is not how "a" is written).
    if (name.empty() || FileName(name) != fileName || Refusal(name)) return std::nullopt;
    return name;
}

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
    bool onlySpaces = true;
    char32_t cp;
    for (size_t i = 0; i < name.size() && NextCodePoint(name, i, cp);) {
        if (IsControl(cp)) return GameText::Get(texts::kProfileNameControl);
        onlySpaces = onlySpaces && IsSpace(cp);
    }
    if (onlySpaces) return GameText::Get(texts::kProfileNameBlank);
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
