/*
 * Keeps no count of its own: the sun value lives in the current BattleContext, and without one
 * reads give kInitialValue and writes are dropped.
 */
#include "game/battle/Sun.h"

#include "game/battle/BattleContext.h"

namespace vorn::game {

int Sun::Value() {
    const BattleContext* context = BattleContext::Current();
    return context ? context->sun() : kInitialValue;
}

void Sun::SetValue(int value) {
    if (BattleContext* context = BattleContext::Current()) context->sun(value);
}

void Sun::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("price", price);
}

VORN_REGISTER_COMPONENT_PLAIN(Sun, "Game::Sun");

}  // namespace vorn::game
