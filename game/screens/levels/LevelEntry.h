#pragma once
// The one way a screen goes into a level: the record becomes the level in use, then its scene
// loads. A record naming a scene the game lacks stays on the screen with a warning.
#include "game/rules/levels/LevelAsset.h"

namespace vorn::game {

void EnterLevel(LevelAsset& level);
// Loads a screen by name, or warns and stays when the game has no such scene.
void LoadScreen(const std::string& name);

}  // namespace vorn::game
