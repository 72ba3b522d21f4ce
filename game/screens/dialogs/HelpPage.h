#pragma once
// The help page that ships with the game (how to play, the keys, the modes). The menu's link
// may open it as a local file: exactly this content path, found under the content roots, and
// no other file.
#include <optional>
#include <string>
#include <string_view>

namespace vorn::game {

class HelpPage {
public:
    static constexpr std::string_view kContentPath = "help/index.html";

    // The page's absolute file when the address names it and it lies under a content root.
    static std::optional<std::string> Resolve(std::string_view address);
};

}  // namespace vorn::game
