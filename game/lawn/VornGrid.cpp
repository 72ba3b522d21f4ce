#include "game/lawn/VornGrid.h"

#include "game/lawn/GridSystem.h"
#include "game/plants/Plant.h"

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
    return normalPlant.IsAlive() + armorPlant.IsAlive() + palletPlant.IsAlive() + consumablePlant.IsAlive();
}

bool VornGrid::isEmpty() const {
    return plantCount() == 0 && !obstacle.IsAlive();
}

std::vector<Plant*> VornGrid::plants() const {
    std::vector<Plant*> live;
    for (const Ref<Plant>* slot : {&normalPlant, &armorPlant, &palletPlant, &consumablePlant})
        if (Plant* p = slot->Get()) live.push_back(p);
    return live;
}

void VornGrid::plants(std::span<Plant* const> newPlants) {
    normalPlant = nullptr;
    armorPlant = nullptr;
    palletPlant = nullptr;
    consumablePlant = nullptr;
    for (Plant* p : newPlants)
        if (p) Set(p->type, p);
}

Ref<Plant>* VornGrid::Slot(PlantType type) {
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

Plant* VornGrid::operator[](PlantType type) const {
    Ref<Plant>* slot = const_cast<VornGrid*>(this)->Slot(type);
    return slot ? slot->Get() : nullptr;
}

void VornGrid::Set(PlantType type, Plant* plant) {
    if (Ref<Plant>* slot = Slot(type)) *slot = plant;
}

}  // namespace vorn::game
