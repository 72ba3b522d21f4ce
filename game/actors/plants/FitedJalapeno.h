#pragma once
// The fitted chili: its row of fire burns nobody but scares every walker of the row into
// another row, by the garlic's rule.
#include "game/actors/plants/Jalapeno.h"

namespace vorn::game {

class FitedJalapeno : public Jalapeno {
    VORN_COMPONENT(FitedJalapeno, Jalapeno)
public:
    void DamageEnemies() override;
};

}  // namespace vorn::game
