#pragma once
// UTF-8 decoding for text layout and glyph checks. Bad bytes decode as U+FFFD, which the font
// lacks, so the content check reports them instead of drawing garbage.
#include <string>
#include <string_view>

namespace vorn::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at text[pos] and moves pos past it.
char32_t Next(std::string_view text, size_t& pos);
void Append(std::string& out, char32_t cp);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
// Byte offset of the code point with the given index (the end for an index past it).
size_t OffsetOf(std::string_view text, size_t codePointIndex);
size_t Length(std::string_view text);

}  // namespace vorn::utf8
