/*
 * Limits planting to a water cell that holds no plant, and shows the player a refusal for the
 * first condition that fails.
 */
#include "game/actors/plants/Lilypad.h"

#include "game/rules/MessageView.h"
#include "game/rules/text/GameText.h"

namespace vorn::game {

bool Lilypad::CanPlant(VornGrid& cell) {
    if (cell.type != GridType::Water) {
        MessageView::ShowRefusal(GameText::Get(texts::kPlantLilypadWater));
        return false;
    }
    if (cell.plantCount() > 0) {
        MessageView::ShowRefusal(GameText::Get(texts::kPlantOverlap));
        return false;
    }
    return true;
}

VORN_REGISTER_COMPONENT_PLAIN(Lilypad, "Game::Lilypad");

}  // namespace vorn::game
