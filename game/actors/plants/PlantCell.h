#pragma once
// The plants in a lawn cell's slots, as plants.
#include <span>
#include <vector>

#include "game/actors/plants/Plant.h"
#include "game/lawn/VornGrid.h"

namespace vorn::game {

// The plant in a slot; none when the slot is empty or holds no plant.
Plant* PlantIn(const VornGrid& cell, PlantType type);
// The live plants in slot order: normal, armour, pallet, consumable.
std::vector<Plant*> PlantsIn(const VornGrid& cell);
// Clears the four plant slots (not the obstacle), then stores each plant in its type's slot.
void SetPlants(VornGrid& cell, std::span<Plant* const> plants);

}  // namespace vorn::game
