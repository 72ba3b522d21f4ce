#pragma once
// The cob cannon: a plant over two cells that launches cob shells at a point of the lawn. Its
// blast rule is shared with the shell it launches; its aiming and launching are still to come
// (docs/ARCHITECTURE.md, Deferred), so until then it stands as a plain plant. Knock-back shots
// never shove it, and plants shoved into it are crushed.
#include "game/actors/plants/Plant.h"
#include "game/rules/damage/Camp.h"
#include "game/rules/damage/Damage.h"

namespace vorn::game {

class CobCannon : public Plant {
    VORN_COMPONENT(CobCannon, Plant)
public:
    // Cells round the blast point, each way.
    static constexpr int kBlastRadius = 1;

    // Every creature not of `camp` in the 3 × 3 cells round the point (rows within 1 of the
    // point's row) takes the damage, from no side.
    static void Explode(Vec2 point, const Damage& damage, Camp camp);
};

}  // namespace vorn::game
