/*
 * Shows the current profile's coin count by comparing it with the last number written on each
 * update.
 */
#include "game/actors/pickups/CoinBank.h"

#include <string>

#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

void CoinBank::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("collectPoint", collectPoint);
    v.Field("numberText", numberText);
}

void CoinBank::Update() {
    Super::Update();
    const Player* player = PlayerManager::CurrentPlayer();
    // m_Shown stays as it is while the player or the text is missing, so the number is written
    // once both exist.
    if (!player || !numberText || player->coinCount == m_Shown) return;
    m_Shown = player->coinCount;
    numberText->SetText(std::to_string(m_Shown));
}

VORN_REGISTER_COMPONENT_PLAIN(CoinBank, "Game::CoinBank");

}  // namespace vorn::game
