#pragma once
// One lawn cell: its index and terrain, the plant in each of its four slots, and an obstacle
// (a tombstone, a crater). Slots refer to their occupants without owning them: a destroyed
// occupant reads as none, and nothing clears a slot when its occupant dies.
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/lawn/GridType.h"
#include "game/lawn/Vec2i.h"
#include "game/plants/PlantType.h"

namespace vorn::game {

class Plant;

struct VornGrid {
    Vec2i index;
    GridType type = GridType::Soil;
    Ref<Plant> normalPlant;
    Ref<Plant> armorPlant;
    Ref<Plant> palletPlant;
    Ref<Plant> consumablePlant;
    Ref<Object> obstacle;

    void VisitFields(FieldVisitor& v);

    // The grid's base point of this cell (where a plant stands); the origin without a grid.
    Vec2 basePosition() const;
    // Live plants in the four slots.
    int plantCount() const;
    // No live plant and no live obstacle.
    bool isEmpty() const;
    // The live occupants in slot order: normal, armour, pallet, consumable.
    std::vector<Plant*> plants() const;
    // Clears the four plant slots (not the obstacle), then stores each plant in its type's slot.
    void plants(std::span<Plant* const> newPlants);

    // The slot of a type; any other value reads none and ignores writes.
    Plant* operator[](PlantType type) const;
    void Set(PlantType type, Plant* plant);

private:
    Ref<Plant>* Slot(PlantType type);
};

}  // namespace vorn::game
