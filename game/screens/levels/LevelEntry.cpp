/*
 * Switches scenes by name, checking first that the scene can be loaded.
 */
#include "game/screens/levels/LevelEntry.h"

#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/rules/levels/LevelInUse.h"

namespace vorn::game {

void EnterLevel(LevelAsset& level) {
    // Set before the load so the new scene finds its level; it stays set even if LoadScreen
    // refuses the scene.
    LevelInUse::Set(&level);
    Log::Event("screens.enter_level", level.name + " scene=" + level.scene);
    LoadScreen(level.scene);
}

void LoadScreen(const std::string& name) {
    if (!Runtime::Current().CanLoadScene(name)) {
        Log::Warn("screens: there is no scene '" + name + "'");
        return;
    }
    Runtime::Current().LoadScene(name);
}

}  // namespace vorn::game
