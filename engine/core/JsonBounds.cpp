/*
 * Scans raw JSON text for excessive nesting and shortens text for messages; neither function
 * parses anything.
 */
#include "engine/core/JsonBounds.h"

namespace vorn {

std::optional<std::string> JsonNestingFault(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped byte, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 128, the 128th open bracket passes and the 129th is the fault.
            if (++depth > maxDepth)
                return "nested deeper than " + std::to_string(maxDepth) + " levels at byte " +
                       std::to_string(i);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket at depth 0 is ignored; a negative depth would let later
            // nesting exceed the limit.
            --depth;
        }
    }
    return std::nullopt;
}

std::string CutShort(std::string_view text, size_t maxLength) {
    if (text.size() <= maxLength) return std::string(text);
    // If byte 80 is the second of a two-byte character, the cut moves back to 79. The ellipsis
    // comes on top of maxLength.
    size_t cut = maxLength;
    // Do not split a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "…";
}

}  // namespace vorn
