/*
 * Keeps a pot and whatever shares its cell in step. Update lifts newcomers and rests or resumes
 * the clip, OnNoHp takes the contents along, and CanPlant applies the pot's own rules without
 * asking the base one. The cell's slots, looked up afresh each time, are the only record of what
 * the pot holds.
 */
#include "game/actors/plants/FlowerPot.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "game/actors/plants/PlantCell.h"
#include "game/rules/MessageView.h"
#include "game/rules/text/GameText.h"

namespace vorn::game {

namespace {
constexpr PlantType kCarried[] = {PlantType::Normal, PlantType::Armor, PlantType::Consumable};
}

void FlowerPot::Update() {
    Super::Update();
    VornGrid* cell = MyCell();
    if (!cell || !isAlive()) return;
    // The cell, not a contact: plants do not meet plants in the physics world.
    const float height = altitude();
    for (PlantType slot : kCarried) {
        Plant* plant = PlantIn(*cell, slot);
        if (!plant || plant == this || plant->camp != camp || plant->canOverlap) continue;
        // Equal heights mark a plant not yet raised: with the pot at 0 it goes to 0.5, and the
        // next update passes it over. Without this test it would climb every frame.
        if (plant->row() != row() || plant->altitude() != height) continue;
        plant->GetTransform().Translate({0, kRaise, 0});
        plant->altitude(height + kRaise);
    }
    if (MovieClip* clip = movieClip()) {
        // A consumable is raised too, but does not count as a load that rests the clip.
        bool carrying = (*cell)[PlantType::Normal] || (*cell)[PlantType::Armor];
        if (carrying && clip->IsPlaying())
            clip->Stop();
        else if (!carrying && !clip->IsPlaying())
            clip->Resume();
    }
}

void FlowerPot::SortLayer() {
    Super::SortLayer();
    // Under the plant in the pot.
    if (MovieClip* clip = movieClip()) clip->SetLayerValue(-1);
}

void FlowerPot::OnNoHp() {
    Super::OnNoHp();
    VornGrid* cell = MyCell();
    if (!cell) return;
    Plant* carried = PlantIn(*cell, PlantType::Normal);
    // A bomb in the Normal slot is left alone when its pot dies.
    if (carried && !carried->IsBomb()) Destroy(&carried->Owner());
    if (Plant* shell = PlantIn(*cell, PlantType::Armor)) Destroy(&shell->Owner());
}

bool FlowerPot::CanPlant(VornGrid& cell) {
    std::string refusal;
    // The first reason that applies is the one shown, and an empty text means the pot may be
    // planted.
    if (cell.type != GridType::HardGround)
        refusal = GameText::Get(texts::kPlantFlowerPotHardGround);
    else if (cell.plantCount() > 0)
        refusal = GameText::Get(texts::kPlantOverlap);
    else if (Object* obstacle = cell.obstacle.Get())
        // An untagged obstacle is "here", not its engine tag.
        refusal = ObstacleRefusal(*obstacle);
    if (refusal.empty()) return true;
    MessageView::ShowRefusal(refusal);
    return false;
}

VORN_REGISTER_COMPONENT_PLAIN(FlowerPot, "Game::FlowerPot");

}  // namespace vorn::game
