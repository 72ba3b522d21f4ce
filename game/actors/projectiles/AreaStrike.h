#pragma once
// One blast over the lawn: every creature not of `camp` among the colliders of the grid's
// explode-area query of `radius` cells round the point, within `radius` rows of `row` (its own
// extra reach added), takes the hit once. Splashing shots and the cob cannon's shell use it.
#include "engine/core/Math.h"
#include "game/rules/damage/Camp.h"
#include "game/rules/damage/Damage.h"

namespace vorn::game {

class IDamageHolder;

void StrikeArea(Vec2 point, int radius, int row, Camp camp, const Damage& damage, IDamageHolder* holder);

}  // namespace vorn::game
