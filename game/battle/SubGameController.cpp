/*
 * Registers SubGameController as a data asset type under its plain name.
 */
#include "game/battle/SubGameController.h"

namespace vorn::game {

VORN_REGISTER_DATA_ASSET(SubGameController, "SubGameController");

}  // namespace vorn::game
