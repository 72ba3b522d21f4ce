#pragma once
// The shell round a plant (type Armor). It takes the side hits aimed at the plant it guards or
// at the pad under it; hits from above pass it by. Its outer half draws over the plant inside,
// its inner half under it; away from the lawn (the drag image) the outer half draws over the UI.
#include "engine/render/Renderer.h"
#include "game/actors/plants/Plant.h"

namespace vorn::game {

class Pumpkin : public Plant {
    VORN_COMPONENT(Pumpkin, Plant)
public:
    Pumpkin() { type = PlantType::Armor; }

    // The layer orders that wrap the plant inside: above and below anything in the row.
    static constexpr int kOuterOrder = 9999;
    static constexpr int kInnerOrder = -1;

    Ref<Renderer> outer;
    Ref<Renderer> inner;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void SortLayer() override;
    bool CanPlant(VornGrid& cell) override;
};

}  // namespace vorn::game
