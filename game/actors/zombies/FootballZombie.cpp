/*
 * Registers the type; its speed override sits in the header.
 */
#include "game/actors/zombies/FootballZombie.h"

#include "engine/core/Core.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(FootballZombie, "Game::FootballZombie");

}  // namespace vorn::game
