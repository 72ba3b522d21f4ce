#pragma once
// Limits for reading JSON that a player or designer may have damaged: the nesting of a document
// is checked before it is parsed (every reader below walks values recursively), and a value is
// never quoted whole in a message.
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

inline constexpr int kMaxJsonNesting = 128;
inline constexpr size_t kMaxQuotedLength = 80;

// The fault ("nested deeper than 128 levels at byte N"), or nothing when the text stays within
// the limit. Brackets inside strings do not count; the text need not be valid JSON.
std::optional<std::string> JsonNestingFault(std::string_view text, int maxDepth = kMaxJsonNesting);

// `text` itself when short, else its start followed by "…".
std::string CutShort(std::string_view text, size_t maxLength = kMaxQuotedLength);

}  // namespace vorn
