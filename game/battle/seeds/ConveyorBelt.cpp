#include "game/battle/seeds/ConveyorBelt.h"

namespace vorn::game {

void ConveyorBelt::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("supplyInterval", supplyInterval);
}

VORN_REGISTER_COMPONENT_PLAIN(ConveyorBelt, "Game::ConveyorBelt");

}  // namespace vorn::game
