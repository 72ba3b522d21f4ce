#pragma once
// Notices and refusals of the profile operations (a damaged file, one restored from its
// backup, a name refused) reach the player in the message dialog.
#include <string>
#include <vector>

namespace vorn::game {

void ShowProfileMessages(const std::vector<std::string>& messages);

}  // namespace vorn::game
