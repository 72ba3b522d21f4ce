/*
 * Answers questions about one lawn cell from its four plant slots and its obstacle. Slot turns a
 * plant type into the address of its member, and both the index operator and Set go through it, so
 * a new type needs a case there. The counts and lists look at the references afresh on each call,
 * so a plant that has died simply drops out of them.
 */
#include "game/lawn/VornGrid.h"

#include "game/lawn/GridSystem.h"

namespace vorn::game {

void VornGrid::VisitFields(FieldVisitor& v) {
    v.Field("index", index);
    v.Field("type", type);
    v.Field("normalPlant", normalPlant);
    v.Field("armorPlant", armorPlant);
    v.Field("palletPlant", palletPlant);
    v.Field("consumablePlant", consumablePlant);
    v.Field("obstacle", obstacle);
}

Vec2 VornGrid::basePosition() const {
    GridSystem* grid = GridSystem::Current();
    return grid ? grid->GetBasePosition(index) : Vec2{};
}

int VornGrid::plantCount() const {
    // Each live slot adds 1: a live normal plant on a live pallet gives 1 + 0 + 1 + 0 = 2.
    return normalPlant.IsAlive() + armorPlant.IsAlive() + palletPlant.IsAlive() + consumablePlant.IsAlive();
}

bool VornGrid::isEmpty() const {
    return plantCount() == 0 && !obstacle.IsAlive();
}

std::vector<VornObject*> VornGrid::plants() const {
    std::vector<VornObject*> live;
    for (const Ref<VornObject>* slot : {&normalPlant, &armorPlant, &palletPlant, &consumablePlant})
        if (VornObject* p = slot->Get()) live.push_back(p);
    return live;
}

Ref<VornObject>* VornGrid::Slot(PlantType type) {
    switch (type) {
        case PlantType::Normal:
            return &normalPlant;
        case PlantType::Armor:
            return &armorPlant;
        case PlantType::Pallet:
            return &palletPlant;
        case PlantType::Consumable:
            return &consumablePlant;
    }
    return nullptr;
}

VornObject* VornGrid::operator[](PlantType type) const {
    // The cast lets a const cell share Slot's switch; nothing is written through the pointer here.
    Ref<VornObject>* slot = const_cast<VornGrid*>(this)->Slot(type);
    return slot ? slot->Get() : nullptr;
}

void VornGrid::Set(PlantType type, VornObject* plant) {
    if (Ref<VornObject>* slot = Slot(type)) *slot = plant;
}

}  // namespace vorn::game
