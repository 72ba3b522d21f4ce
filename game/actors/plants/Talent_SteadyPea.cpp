/*
 * Changes the firing settings of a plant once, at start, if the profile has the talent. Start
 * checks the camp and the talent node, then Apply rewrites the projectile path and idle count on
 * the pea heads below the owner and on a shooter beside this component.
 */
#include "game/actors/plants/Talent_SteadyPea.h"

#include "engine/core/Core.h"
#include "game/actors/plants/PeaHead.h"
#include "game/actors/plants/Shooter.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

void Talent_SteadyPea::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("steadyProjectile", steadyProjectile);
}

void Talent_SteadyPea::Start() {
    Super::Start();
    const Plant* plant = GetComponent<Plant>();
    const Player* player = PlayerManager::CurrentPlayer();
    if (!plant || plant->camp != Camp::PLANT || !player ||
        !player->talantTree.SpecialNodeEnabled(TalentTree::kSteadyPea))
        return;
    Apply();
}

void Talent_SteadyPea::Apply() {
    for (PeaHead* head : Owner().GetComponentsInChildren<PeaHead>(true)) {
        // The count is raised, not set, so Apply must run once per plant: 2 idle passes become 3,
        // and a second call would make them 4.
        ++head->shootIdleTimes;
        head->projectile.SetPath(steadyProjectile.Path());
    }
    // A pea shooter fires from its own clip rather than from a worn head.
    if (Shooter* shooter = GetComponent<Shooter>(); shooter) {
        ++shooter->shootIdleTimes;
        shooter->projectile.SetPath(steadyProjectile.Path());
    }
}

VORN_REGISTER_COMPONENT_PLAIN(Talent_SteadyPea, "Game::TalentSteadyPea");

}  // namespace vorn::game
