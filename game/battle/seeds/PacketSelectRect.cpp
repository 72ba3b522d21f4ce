#include "game/battle/seeds/PacketSelectRect.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(PacketSelectRect, "Game::PacketSelectRect");

}  // namespace vorn::game
