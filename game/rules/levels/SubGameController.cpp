#include "game/rules/levels/SubGameController.h"

namespace vorn::game {

VORN_REGISTER_DATA_ASSET(SubGameController, "SubGameController");

}  // namespace vorn::game
