/*
 * Gives typed access to the slots of a lawn cell, which hold general objects, by testing each
 * occupant at run time.
 */
#include "game/actors/plants/PlantCell.h"

namespace vorn::game {

Plant* PlantIn(const VornGrid& cell, PlantType type) {
    VornObject* occupant = cell[type];
    return occupant ? dynamic_cast<Plant*>(occupant) : nullptr;
}

std::vector<Plant*> PlantsIn(const VornGrid& cell) {
    std::vector<Plant*> live;
    // Occupants that are not plants are skipped, so the result can be shorter than the slot list.
    for (VornObject* occupant : cell.plants())
        if (auto* plant = dynamic_cast<Plant*>(occupant)) live.push_back(plant);
    return live;
}

void SetPlants(VornGrid& cell, std::span<Plant* const> plants) {
    // Clearing comes first, so plants missing from the new list do not linger in their slots.
    for (PlantType type : {PlantType::Normal, PlantType::Armor, PlantType::Pallet, PlantType::Consumable})
        cell.Set(type, nullptr);
    for (Plant* plant : plants)
        if (plant) cell.Set(plant->type, plant);
}

}  // namespace vorn::game
