/*
 * Fetches the table anew on each call and falls back to the id without one.
 */
#include "game/rules/text/GameText.h"

#include "game/rules/text/StringTable.h"

namespace vorn::game {

std::string GameText::Lookup(std::string_view id) {
    StringTable* table = StringTable::Current();
    return table ? table->Text(id) : std::string(id);
}

}  // namespace vorn::game
