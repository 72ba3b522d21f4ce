#include "game/battle/seeds/PacketSelectRect.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(PacketSelectRect, "PacketSelectRect");

}  // namespace vorn::game
