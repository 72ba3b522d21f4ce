/*
 * Puts a flag's head at its anchored origin and tells whether it is there.
 */
#include "game/screens/hud/HugeWaveFlag.h"

namespace vorn::game {

void HugeWaveFlag::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("head", head);
}

bool HugeWaveFlag::rised() const {
    if (!head) return false;
    Vec2 p = head->AnchoredPosition();
    // Compares the squared distance, so a head within 0.00001 of the origin still counts as
    // raised.
    return p.x * p.x + p.y * p.y < 1e-10f;
}

void HugeWaveFlag::Rise() {
    if (head) head->SetAnchoredPosition({0, 0});
}

VORN_REGISTER_COMPONENT_PLAIN(HugeWaveFlag, "Game::HugeWaveFlag");

}  // namespace vorn::game
