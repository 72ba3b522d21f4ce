#pragma once
// The pot on hard ground (type Pallet) that a plant stands in. A plant that comes into its cell
// at the pot's own height is raised into the pot; the pot's clip rests while it carries a plant,
// and when the pot dies the plant in it and the shell round that go too.
#include "game/actors/plants/Plant.h"

namespace vorn::game {

class FlowerPot : public Plant {
    VORN_COMPONENT(FlowerPot, Plant)
public:
    FlowerPot() { type = PlantType::Pallet; }

    // How far up a plant sits in the pot.
    static constexpr float kRaise = 0.5f;

    void Update() override;
    void SortLayer() override;
    void OnNoHp() override;
    bool CanPlant(VornGrid& cell) override;
};

}  // namespace vorn::game
