#pragma once
// One lawn cell: its index and terrain, the plant in each of its four slots, and an obstacle
// (a tombstone, a crater). Slots refer to their occupants without owning them: a destroyed
// occupant reads as none, and nothing clears a slot when its occupant dies. The lawn knows its
// occupants as lawn objects; the plants layer reads them as plants (PlantCell.h).
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/lawn/VornObject.h"
#include "game/rules/GridType.h"
#include "game/rules/PlantType.h"
#include "game/rules/Vec2i.h"

namespace vorn::game {

struct VornGrid {
    Vec2i index;
    GridType type = GridType::Soil;
    Ref<VornObject> normalPlant;
    Ref<VornObject> armorPlant;
    Ref<VornObject> palletPlant;
    Ref<VornObject> consumablePlant;
    Ref<Object> obstacle;

    void VisitFields(FieldVisitor& v);

    // The grid's base point of this cell (where a plant stands); the origin without a grid.
    Vec2 basePosition() const;
    // Live plants in the four slots.
    int plantCount() const;
    // No live plant and no live obstacle.
    bool isEmpty() const;
    // The live occupants in slot order: normal, armour, pallet, consumable.
    std::vector<VornObject*> plants() const;

    // The slot of a type; any other value reads none and ignores writes.
    VornObject* operator[](PlantType type) const;
    void Set(PlantType type, VornObject* plant);

private:
    Ref<VornObject>* Slot(PlantType type);
};

}  // namespace vorn::game
