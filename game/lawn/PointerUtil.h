#pragma once

namespace vorn::game {

class PointerUtil {
public:
    // True when a user-interface element lies under the pointer's current screen position:
    // planting, the shovel and the hammer ignore lawn presses then.
    static bool IsPointerOverUI();
};

}  // namespace vorn::game
