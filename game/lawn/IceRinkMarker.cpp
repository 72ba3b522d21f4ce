/*
 * Registers an empty marker component, which has no behaviour here.
 */
#include "game/lawn/IceRinkMarker.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(IceRinkMarker, "Game::IceRinkMarker");

}  // namespace vorn::game
