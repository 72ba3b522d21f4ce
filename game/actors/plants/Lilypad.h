#pragma once
// The pad on water (type Pallet) that a land plant stands on. It does nothing but carry: hits
// on it go to the plant it carries, and it keeps its template's drawing layer.
#include "game/actors/plants/Plant.h"

namespace vorn::game {

class Lilypad : public Plant {
    VORN_COMPONENT(Lilypad, Plant)
public:
    Lilypad() { type = PlantType::Pallet; }

    void SortLayer() override {}
    bool CanPlant(VornGrid& cell) override;
};

}  // namespace vorn::game
