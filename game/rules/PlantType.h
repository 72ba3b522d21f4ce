#pragma once
#include "engine/core/Fields.h"

namespace vorn::game {

// The slot of its lawn cell that a plant occupies; a cell holds at most one plant of each.
enum class PlantType { Normal = 0, Armor = 1, Pallet = 2, Consumable = 3 };
VORN_ENUM_NAMES(PlantType, "Normal", "Armor", "Pallet", "Consumable")
inline constexpr int kPlantTypeCount = 4;

// Plant families that talents, texts and a few zombies read.
enum class PlantTag {
    Projectile = 0,
    CloseBat = 1,
    Shooter = 2,
    Pitcher = 3,
    Sun = 4,
    Explode = 5,
    Pea = 6,
    Mushroom = 7,
    Nut = 8,
    FriendZombie = 9
};
VORN_ENUM_NAMES(PlantTag, "Projectile", "CloseBat", "Shooter", "Pitcher", "Sun", "Explode", "Pea", "Mushroom",
                "Nut", "FriendZombie")

}  // namespace vorn::game
