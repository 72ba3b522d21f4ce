#pragma once
// Profile names are shown and listed as the player typed them (Chinese included), but a file
// name is derived from them by an encoding that keeps only lowercase ASCII letters and digits
// and writes every other byte as "_" and two hex digits. So no name can reach outside the
// profile folder, hit a name the system reserves, or collide with another name on a file
// system that ignores letter case.
#include <optional>
#include <string>
#include <string_view>

namespace vorn::game {

class ProfileNames {
public:
    static std::string FileName(std::string_view name);
    // The name a record file was made for, or nothing when `fileName` is not one the encoding
    // writes (a backup, a talent file, a stray file).
    static std::optional<std::string> NameOfFile(std::string_view fileName);
    // Why the name cannot be a profile name (a message for the player), or nothing.
    static std::optional<std::string> Refusal(std::string_view name);
    // The name as UTF-16 code units; empty for text that is not UTF-8.
    static std::u16string Utf16(std::string_view name);
    static bool IsUtf8(std::string_view text);
};

}  // namespace vorn::game
