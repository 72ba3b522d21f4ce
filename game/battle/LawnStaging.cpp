/*
 * Works through the list of timed placements while a battle runs. The first battling frame sorts
 * them by time; from then on a battle clock and the index m_Placed move forward together, and each
 * placement that comes due is instantiated at its grid cell.
 */
#include "game/battle/LawnStaging.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "game/battle/GeneralGameController.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

VORN_REGISTER_DATA_ASSET(LawnStaging, "Game::LawnStaging");

void LawnStaging::Placement::VisitFields(FieldVisitor& v) {
    v.Field("creature", creature);
    v.Field("cell", cell);
    v.Field("time", time);
    v.Field("xOffset", xOffset);
}

void LawnStaging::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("placements", placements);
}

void LawnStaging::Update() {
    if (!GeneralGameController::IsBattling()) return;
    if (!m_Sorted) {
        m_Sorted = true;
        // Stable, so placements of equal time keep the order of the record. It must come before
        // m_Placed first moves, as that index counts into the sorted list.
        std::stable_sort(placements.begin(), placements.end(),
                         [](const Placement& a, const Placement& b) { return a.time < b.time; });
    }
    m_BattleTime += Time::DeltaTime();
    GridSystem* grid = GridSystem::Current();
    while (m_Placed < placements.size() && placements[m_Placed].time <= m_BattleTime) {
        // The index moves on before the checks, so a placement that fails is warned about once and
        // not tried again.
        const Placement& p = placements[m_Placed++];
        Object* source = p.creature.Get();
        if (!source || !grid) {
            Log::Warn("lawn staging: placement " + std::to_string(m_Placed - 1) +
                      (grid ? " names no template" : ": the scene has no lawn grid"));
            continue;
        }
        Vec2 at = grid->GetBasePosition(p.cell) + Vec2{p.xOffset, 0};
        Object* placed = Instantiate(*source, Vec3(at, 0));
        Log::Event("staging.placed", placed->Name());
    }
}

}  // namespace vorn::game
