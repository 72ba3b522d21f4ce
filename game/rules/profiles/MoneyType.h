/*
 * Names the two currencies a profile's index operator chooses between.
 */
#pragma once
#include "engine/core/Fields.h"

namespace vorn::game {

enum class MoneyType { Gold = 0, Diamond = 1 };
VORN_ENUM_NAMES(MoneyType, "Gold", "Diamond")

}  // namespace vorn::game
