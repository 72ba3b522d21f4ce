/*
 * Rolls a ball along the lawn and bounces it between rows. FixedUpdate moves it and turns it at
 * the lawn's edges, while OnTriggerEnter deals damage and picks the new course; the two share
 * m_SpeedY. Both stop working once Vanish has set m_Gone, which covers the time until the object
 * is removed.
 */
#include "game/actors/plants/MelonBowling.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/plants/BowlingSteering.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/LawnLayers.h"

namespace vorn::game {

void MelonBowling::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("damage", damage);
    v.Field("bowlingSound", bowlingSound);
}

void MelonBowling::Start() {
    Super::Start();
    // It strikes what plant shots strike.
    if (int layer = LawnLayers::ProjectileLayer(Camp::PLANT); layer >= 0) Owner().SetLayer(layer);
}

void MelonBowling::SortLayer() {
    if (GridSystem* grid = GridSystem::Current()) grid->SortZombieLayer(*this);
}

void MelonBowling::FixedUpdate() {
    GridSystem* grid = GridSystem::Current();
    if (m_Gone || !grid) return;
    const float step = kSpeed * Time::FixedDeltaTime();
    Transform& t = GetTransform();
    // The vertical speed is a factor on the same step: with a fixed step of 0.02 s the ball moves
    // 0.1 right, and at a factor of 1 also 0.1 along y.
    t.Translate(Vec3(step, step * static_cast<float>(m_SpeedY), 0));
    const Vec3 at = t.Position();
    m_SpeedY = BowlingSteering::TurnAtEdges(m_SpeedY, at.y, grid->top(), grid->bottom());
    if (at.x > grid->right() + kOffLawn) Vanish();
}

void MelonBowling::OnTriggerEnter(Collider& other) {
    GridSystem* grid = GridSystem::Current();
    if (m_Gone || !grid) return;
    if (other.Owner().CompareTag("Wall")) {
        Vanish();
        return;
    }
    Creature* enemy = other.Owner().GetComponentInParent<Creature>();
    // A zombie of the row below reaches up into the ball's row with its body: it is not hit.
    if (!enemy || enemy->camp != Camp::ZOMBIE || enemy->row() > row() || enemy->row() == m_LastHitRow) return;
    enemy->OnGetDamage(damage, this);
    m_SpeedY = BowlingSteering::AfterHit(m_SpeedY, row(), grid->Rows(), Random::Game());
    if (!bowlingSound.Empty()) {
        if (FxProvider* fx = FxProvider::Current()) fx->PlayClip(bowlingSound.Get());
    }
    // The row is remembered, not the zombie: after a hit in row 2 other zombies there are passed
    // over until one in a different row is struck. The starting value of -1 matches no row, so the
    // first hit is open to any.
    m_LastHitRow = enemy->row();
}

void MelonBowling::Vanish() {
    if (m_Gone) return;
    m_Gone = true;
    Destroy(&Owner());
}

VORN_REGISTER_COMPONENT_PLAIN(MelonBowling, "Game::MelonBowling");

}  // namespace vorn::game
