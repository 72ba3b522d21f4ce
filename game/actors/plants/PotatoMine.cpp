/*
 * Runs the mine along a one-way path: Update counts down and plays the rise, the end of that
 * sequence calls Trigger_Armed, and from then on FixedUpdate watches for an enemy touching the
 * box. Contact, an enemy already on the cell and a killing hit all end in GoOff, which calls the
 * virtual Explode. m_Armed and m_Exploded are not reset here, so a mine rises and goes off once.
 * The searches share the buffers m_Colliders and m_Enemies, so one search overwrites the last.
 */
#include "game/actors/plants/PotatoMine.h"

#include <algorithm>

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/plants/Bomb.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/OverlapUtil.h"
#include "game/rules/MessageView.h"
#include "game/rules/text/GameText.h"

namespace vorn::game {

void PotatoMine::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("prepareTime", prepareTime);
    v.Field("damage", damage);
    v.Field("explosion", explosion);
}

void PotatoMine::Start() {
    Super::Start();
    MovieClip* clip = movieClip();
    // Without this event the clip would not reach "Armed", the one sequence in which FixedUpdate
    // looks for enemies.
    if (!clip || !clip->AddEndEvent(kRiseState, *this, &PotatoMine::Trigger_Armed))
        Log::Warn("PotatoMine on '" + Owner().Name() + "' has no \"Rise\" sequence to arm it");
}

void PotatoMine::CheckClipUse(ClipCheck& check) const {
    check.Sequence(kRiseState, "Rise").Sequence(kArmedState, "Armed").Sequence(kMashedState, "Mashed");
}

bool PotatoMine::CanPlant(VornGrid& cell) {
    if (cell.type == GridType::Water) {
        MessageView::ShowRefusal(GameText::Format(texts::kPlantMineWater, name));
        return false;
    }
    return BaseCanPlant(cell);
}

void PotatoMine::Update() {
    Super::Update();
    if (m_Armed || m_Exploded) return;
    // Real seconds: a slowed or frozen mine still arms in time.
    prepareTime = std::max(prepareTime - Time::DeltaTime(), 0.0f);
    if (prepareTime > 0) return;
    // Later frames return early on this flag, so the rise is not started again.
    m_Armed = true;
    if (MovieClip* clip = movieClip()) clip->Play(kRiseState);
}

void PotatoMine::Trigger_Armed() {
    MovieClip* clip = movieClip();
    // A killing hit during the rise may have set it off already, and the armed pose must not
    // replace the mashed one.
    if (!clip || m_Exploded) return;
    clip->Play(kArmedState);
    // A zombie that stood on it while it rose sets it off at once.
    if (!EnemiesOnCell().empty()) GoOff();
}

void PotatoMine::FixedUpdate() {
    Super::FixedUpdate();
    MovieClip* clip = movieClip();
    BoxCollider* box = collider.Get();
    if (m_Exploded || !clip || clip->CurrentSequence() != kArmedState || !box || !box->IsInWorld()) return;
    // Plants make no contacts with walkers, so the mine looks at what its own box overlaps.
    std::vector<Creature*>& touching =
        Bomb::EnemiesOf(camp, OverlapUtil::OverlapColliders(*box, m_Colliders), m_Enemies);
    for (Creature* enemy : touching) {
        if (enemy->Reachable(row())) {
            // The base Explode refills m_Enemies, the buffer used for this search, so the loop has
            // to end right after.
            GoOff();
            return;
        }
    }
}

void PotatoMine::OnGetDamage(Damage hit, IDamageHolder* damageHolder) {
    Super::OnGetDamage(hit, damageHolder);
    // A hit that kills it during the countdown sets off nothing; from zero on it goes off, even in
    // the middle of the rise.
    if (prepareTime <= 0 && !isAlive() && !m_Exploded) GoOff();
}

std::vector<Creature*>& PotatoMine::EnemiesOnCell() {
    GridSystem* grid = GridSystem::Current();
    m_Enemies.clear();
    if (!grid) return m_Enemies;
    const Vec2 centre = grid->GetCenterPosition(GetTransform().Position().xy());
    Bomb::EnemiesOf(camp, OverlapUtil::GetExplodeAreaColliders(centre, 0, m_Colliders), m_Enemies);
    std::erase_if(m_Enemies, [this](Creature* c) { return !c->Reachable(row()); });
    return m_Enemies;
}

void PotatoMine::GoOff() {
    // Set before Explode, so a hit that comes back during the blast cannot start a second one
    // through OnGetDamage.
    m_Exploded = true;
    Explode();
    if (Object* blast = explosion.Get()) Instantiate(*blast, GetTransform().Position());
}

void PotatoMine::Explode() {
    const Damage hit = GetAttributedDamage(damage);
    for (Creature* enemy : EnemiesOnCell()) enemy->OnGetDamage(hit, this);
    abnormalTimes.Clear();
    poisonContinousDamage.length(0);
    if (MovieClip* clip = movieClip()) clip->Play(kMashedState);
    Destroy(&Owner(), kMashedTime);
}

VORN_REGISTER_COMPONENT_PLAIN(PotatoMine, "Game::PotatoMine");

}  // namespace vorn::game
