#pragma once
// The exploding bowling nut: the first zombie of exactly its row that it touches sets it off,
// hurting every zombie within one row around its cell, and the ball is gone.
#include <vector>

#include "engine/scene/AssetRefs.h"
#include "game/actors/plants/Bowling.h"

namespace vorn::game {

class ExplosiveBowling : public Bowling {
    VORN_COMPONENT(ExplosiveBowling, Bowling)
public:
    TemplateRef explosion;

    static constexpr int kBlastRadius = 1;

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnTouchEnemy(Creature& enemy) override;

private:
    bool m_Exploded = false;
};

}  // namespace vorn::game
