/*
 * Registers the rules-extension base class under its asset type name.
 */
#include "game/rules/levels/SubGameController.h"

namespace vorn::game {

VORN_REGISTER_DATA_ASSET(SubGameController, "Game::SubGameController");

}  // namespace vorn::game
