/*
 * Counts time while the owning creature is fit to act and, at each full interval, strikes the
 * enemies around it. A strike first gathers its targets from the colliders in range and only then
 * deals damage, so the hits cannot disturb the search.
 */
#include "game/actors/creatures/AreaDamageCauser.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/actors/creatures/Creature.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(AreaDamageCauser, "Game::AreaDamageCauser");

namespace {
// Creatures still walking in from beyond the lawn's right edge are out of reach.
constexpr float kBeyondRightEdge = 1;
}  // namespace

void AreaDamageCauser::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("damage", damage);
}

void AreaDamageCauser::Start() {
    Super::Start();
    m_Creature = Owner().GetComponentInParent<Creature>();
    if (!m_Creature) Log::Warn("area damage '" + Owner().Name() + "': no creature on its object or above it");
}

void AreaDamageCauser::Update() {
    Super::Update();
    Creature* owner = m_Creature.Get();
    // The timer pauses here without being reset, so a creature that is enabled again goes on with
    // the time it had gathered.
    if (!owner || !owner->isAlive() || !owner->IsActiveAndEnabled()) return;
    m_Time += Time::DeltaTime();
    if (m_Time < kInterval) return;
    // Time beyond the interval is dropped, so a long frame causes one strike, not several.
    m_Time = 0;
    Strike(*owner);
}

void AreaDamageCauser::Strike(Creature& owner) {
    GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    OverlapUtil::GetExplodeAreaColliders(owner.GetTransform().Position().xy(), kRadius, m_Found);
    // A creature with several colliders is hurt once; the hits come after the query, since a hit
    // may destroy colliders.
    m_Struck.clear();
    const float reach = grid->right() + kBeyondRightEdge;
    for (Collider* collider : m_Found) {
        Creature* target = collider->Owner().GetComponentInParent<Creature>();
        if (!target || target->camp == owner.camp || !target->isAlive()) continue;
        Vec2 at = target->GetTransform().Position().xy();
        // The row is checked apart from the collider query, by the target's own position: an owner
        // in row 2 reaches rows 1 to 3, even if a collider from row 4 extends into the area.
        if (!(at.x < reach) || std::abs(grid->GetGridIndex(at).y - owner.row()) > kRadius) continue;
        if (std::find(m_Struck.begin(), m_Struck.end(), target) != m_Struck.end()) continue;
        m_Struck.emplace_back(target);
    }
    // An earlier hit may destroy a later target; its Ref then gives null and it is skipped.
    for (const Ref<Creature>& struck : m_Struck)
        if (Creature* target = struck.Get()) target->OnGetDamage(owner.GetAttributedDamage(damage), nullptr);
    m_Struck.clear();
}

}  // namespace vorn::game
