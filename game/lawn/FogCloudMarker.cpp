/*
 * Registers the fog marker; its lookup is inline in the class.
 */
#include "game/lawn/FogCloudMarker.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(FogCloudMarker, "Game::FogCloudMarker");

}  // namespace vorn::game
