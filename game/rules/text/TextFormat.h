#pragma once
// Placeholders in the string table's texts: {0} to {9}, each replaced by the value of that
// number. Any other brace is text.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::game {

// The text with each placeholder replaced; one without a value stays as written, so a fault
// shows on screen instead of vanishing.
std::string FillPlaceholders(std::string_view text, std::span<const std::string_view> values);

// The numbers of the placeholders the text shows, in order of appearance, repeats included.
std::vector<int> PlaceholdersOf(std::string_view text);

}  // namespace vorn::game
