#include "game/battle/SunSpawner.h"

namespace vorn::game {

void SunSpawner::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("sun", sun);
}

VORN_REGISTER_COMPONENT_PLAIN(SunSpawner, "Game::SunSpawner");

}  // namespace vorn::game
