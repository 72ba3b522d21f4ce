#include "game/actors/plants/LightningCherryBomb.h"

#include "engine/core/Core.h"

namespace vorn::game {

void LightningCherryBomb::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("selfPrefab", selfPrefab);
    v.Field("explodeTimes", explodeTimes);
}

void LightningCherryBomb::DamageEnemies() {
    Super::DamageEnemies();
    // Only a blast passes the charge on, so a berry dug up during its fuse leaves nothing.
    if (explodeTimes > kLastCopyAt) return;
    Object* source = selfPrefab.Get();
    if (!source) return;
    Object* copy = Instantiate(*source, GetTransform().Position());
    if (auto* next = copy ? copy->GetComponent<LightningCherryBomb>() : nullptr) {
        next->selfPrefab.SetPath(selfPrefab.Path());
        next->damage = damage;
        next->explodeTimes = explodeTimes + 1;
    }
}

VORN_REGISTER_COMPONENT_PLAIN(LightningCherryBomb, "Game::LightningCherryBomb");

}  // namespace vorn::game
