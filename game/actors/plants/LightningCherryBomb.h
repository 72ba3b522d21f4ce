#pragma once
// The storm berry: a bomb that comes back. Each blast leaves a fresh copy of itself in its place,
// counting up, until it has gone off five times; one dug up before its first blast leaves none.
#include "game/actors/plants/Bomb.h"

namespace vorn::game {

class LightningCherryBomb : public Bomb {
    VORN_COMPONENT(LightningCherryBomb, Bomb)
public:
    // A copy follows blasts up to this count: from 0 that is five blasts.
    static constexpr int kLastCopyAt = 3;

    TemplateRef selfPrefab;
    int explodeTimes = 0;

    void VisitFields(FieldVisitor& v) override;
    // The base blast, then the next copy in its place.
    void DamageEnemies() override;
};

}  // namespace vorn::game
