/*
 * Collects each key as its constructor runs and hands out a sorted copy without duplicates.
 */
#include "game/rules/text/TextKey.h"

#include <algorithm>

namespace vorn::game {

namespace {
// Filled by static initialisers, so it must exist before the first of them runs.
std::vector<TextKeyUse>& Registry() {
    static std::vector<TextKeyUse> keys;
    return keys;
}
}  // namespace

// The registry keeps a view of the id, not its characters, so they must outlive it, as string
// literals do.
TextKeyBase::TextKeyBase(std::string_view id, int arguments) : m_Use{id, arguments} {
    Registry().push_back(m_Use);
}

std::vector<TextKeyUse> TextKeyBase::Declared() {
    std::vector<TextKeyUse> keys = Registry();
    std::sort(keys.begin(), keys.end(), [](const TextKeyUse& a, const TextKeyUse& b) {
        return a.id != b.id ? a.id < b.id : a.arguments < b.arguments;
    });
    // Unique drops only neighbours, hence the sort before it. An id declared with two different
    // value counts stays as two entries, and each is checked against the text.
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const TextKeyUse& a, const TextKeyUse& b) {
                               return a.id == b.id && a.arguments == b.arguments;
                           }),
               keys.end());
    return keys;
}

}  // namespace vorn::game
