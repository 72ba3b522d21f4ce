/*
 * Checks the keys declared in code against the table: each key needs a text, and that text must
 * show the values the code passes. A second pass looks at the glyphs of every text in the table. A
 * static object registers the check with the content checker.
 */
#include "game/rules/text/StringTableCheck.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ContentCheck.h"
#include "engine/ui/TextContentCheck.h"
#include "game/rules/text/StringTable.h"
#include "game/rules/text/TextFormat.h"

namespace vorn::game {

namespace {

std::string Placeholder(int n) {
    return "{" + std::to_string(n) + "}";
}

void CheckPlaceholders(const TextKeyUse& key, const std::string& text, ContentFaults& faults) {
    auto fault = [&](std::string message) {
        faults.Add({StringTable::kPath, "", "", std::string(key.id), std::move(message)});
    };
    std::vector<int> shown = PlaceholdersOf(text);
    // One flag per value, so order and repeats do not matter: with two values, "{1} {1}" sets only
    // the second flag and {0} is reported as never shown.
    std::vector<bool> used(static_cast<size_t>(key.arguments), false);
    bool reportedExtra = false;
    for (int n : shown) {
        // The numbers found are 0 to 9, never negative, so this one comparison keeps the index in
        // range.
        if (n < key.arguments) {
            used[static_cast<size_t>(n)] = true;
        } else if (!reportedExtra) {
            // Only the first surplus placeholder is reported: with one value, "{0} {2} {3}" gives
            // a fault for {2} and none for {3}.
            reportedExtra = true;
            fault("shows " + Placeholder(n) + ", but the code gives " + std::to_string(key.arguments) +
                  (key.arguments == 1 ? " value" : " values"));
        }
    }
    for (int n = 0; n < key.arguments; ++n)
        if (!used[static_cast<size_t>(n)])
            fault("never shows " + Placeholder(n) + ", a value the code gives");
}

}  // namespace

void CheckStringTable(std::span<const TextKeyUse> keys, ContentFaults& faults) {
    StringTableFile table = StringTable::Read(faults);
    if (!table.found) {
        // Not a fault, or every small fixture would need the game's texts; but a real content
        // folder without its table must not pass in silence.
        Log::Warn(std::string(StringTable::kPath) +
                  ": no string table; the game's texts would show as their keys");
        return;
    }
    for (const TextKeyUse& key : keys) {
        auto it = table.texts.find(key.id);
        if (it == table.texts.end())
            faults.Add({StringTable::kPath, "", "", std::string(key.id), "no text for a key the code shows"});
        else
            CheckPlaceholders(key, it->second, faults);
    }
    // Goes through the table and not the keys, so a text that no key asks for must be drawable
    // too.
    for (const auto& [id, text] : table.texts)
        CheckTextGlyphs(text, {StringTable::kPath, "", "", id, ""}, faults);
}

namespace {
// The keys are collected when the check runs, not at registration, because static initialisers in
// other source files may not have declared theirs yet.
ContentCheckerRegistration s_StringTableCheck("string table", [](ContentCheckContext& context) {
    std::vector<TextKeyUse> keys = TextKeyBase::Declared();
    CheckStringTable(keys, context.faults);
});
}  // namespace

}  // namespace vorn::game
