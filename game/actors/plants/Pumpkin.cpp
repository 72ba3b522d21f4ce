#include "game/actors/plants/Pumpkin.h"

#include "game/actors/plants/Cattail.h"
#include "game/actors/plants/PlantCell.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

void Pumpkin::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("outer", outer);
    v.Field("inner", inner);
}

void Pumpkin::Awake() {
    Super::Awake();
    if (Renderer* shell = outer.Get()) shell->SetSortingLayerName("UI-Upper");
}

void Pumpkin::SortLayer() {
    GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    const std::string& layer = grid->LayerName(row(), SortingKind::Plant);
    for (auto [renderer, order] :
         {std::pair{outer.Get(), kOuterOrder}, std::pair{inner.Get(), kInnerOrder}}) {
        if (!renderer) continue;
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
    }
}

bool Pumpkin::CanPlant(VornGrid& cell) {
    // Nothing fits round a plant two cells wide, and it says nothing about it.
    Plant* inside = PlantIn(cell, PlantType::Normal);
    if (inside && inside->CoversCellToRight()) return false;
    // A cattail took its pad's place, so the shell goes round it on bare water.
    if (dynamic_cast<Cattail*>(inside) && !cell[PlantType::Armor]) return true;
    return BaseCanPlant(cell);
}

VORN_REGISTER_COMPONENT_PLAIN(Pumpkin, "Game::Pumpkin");

}  // namespace vorn::game
