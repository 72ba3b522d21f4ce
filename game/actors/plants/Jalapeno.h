#pragma once
// The row bomb: its blast runs down its whole row, a flame on every cell, hurting every enemy
// of the row it can reach.
#include "engine/audio/AudioClipRef.h"
#include "game/actors/plants/Bomb.h"

namespace vorn::game {

class Jalapeno : public Bomb {
    VORN_COMPONENT(Jalapeno, Bomb)
public:
    AudioClipRef explodeSound;
    TemplateRef fire;

    void VisitFields(FieldVisitor& v) override;
    void DamageEnemies() override;

protected:
    // A flame on the base point of every cell of the row.
    void BurnRow();
    void PlayExplodeSound();
};

}  // namespace vorn::game
