#pragma once
// The row bomb: its blast runs down its whole row, a flame on every cell, hurting every enemy
// of the row it can reach, melting the ice tracks it meets and breaking an elemental ball of the
// opposite element rolling in its row.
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
    // The left end of its row at the row's ground line, where its line queries start.
    Vec2 RowStart() const;

private:
    // Destroys the ice tracks among m_Colliders and releases a ball of its row it opposes.
    void MeltRow();
};

}  // namespace vorn::game
