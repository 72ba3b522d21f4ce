/*
 * Scans texts for placeholders of exactly three characters. Filling and listing share one test, so
 * the content check sees the same placeholders that the game fills.
 */
#include "game/rules/text/TextFormat.h"

namespace vorn::game {

namespace {
// The placeholder number at `at`, or -1.
int PlaceholderAt(std::string_view text, size_t at) {
    // The length test comes first so that neither index passes the end; "{0" at the end is plain
    // text, and so is "{10}".
    if (at + 2 >= text.size() || text[at] != '{' || text[at + 2] != '}') return -1;
    char digit = text[at + 1];
    return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}
}  // namespace

std::string FillPlaceholders(std::string_view text, std::span<const std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        int n = PlaceholderAt(text, i);
        if (n < 0 || static_cast<size_t>(n) >= values.size()) {
            out += text[i];
            continue;
        }
        // The value is not scanned again, so a player name that reads "{1}" appears unchanged.
        out += values[static_cast<size_t>(n)];
        i += 2;
    }
    return out;
}

std::vector<int> PlaceholdersOf(std::string_view text) {
    std::vector<int> found;
    for (size_t i = 0; i < text.size(); ++i)
        if (int n = PlaceholderAt(text, i); n >= 0) {
            found.push_back(n);
            i += 2;
        }
    return found;
}

}  // namespace vorn::game
