/*
 * Registers an empty component whose presence marks an object.
 */
#include "game/lawn/LawnMower.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(LawnMower, "LawnMower");

}  // namespace vorn::game
