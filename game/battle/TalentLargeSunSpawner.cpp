/*
 * Lets a large sun fall once the counter in Update has gathered 60 s, counting only frames in
 * which the sun bank, the battle and the current player's talent all allow it; the fall itself is
 * left to SunSpawner::DropFromSky.
 */
#include "game/battle/TalentLargeSunSpawner.h"

#include "engine/core/Core.h"
#include "game/actors/pickups/SunBank.h"
#include "game/battle/GeneralGameController.h"
#include "game/battle/SunSpawner.h"
#include "game/lawn/FxProvider.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

void Talent_LargeSunSpawner::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("largeSun", largeSun);
}

void Talent_LargeSunSpawner::Update() {
    // A failed check leaves the count as it is, so 40 s gathered before a break still count after
    // it.
    if (!SunBank::IsEnabled() || !GeneralGameController::IsBattling()) return;
    const Player* player = PlayerManager::CurrentPlayer();
    if (!player || !player->talantTree.SpecialNodeEnabled(TalentTree::kBurningSun)) return;
    m_SpawnNumber += Time::DeltaTime();
    if (m_SpawnNumber < kInterval) return;
    m_SpawnNumber = 0;
    SunSpawner::DropFromSky(largeSun, FxProvider::MainCameraPosition().x);
}

VORN_REGISTER_COMPONENT_PLAIN(Talent_LargeSunSpawner, "Game::TalentLargeSunSpawner");

}  // namespace vorn::game
