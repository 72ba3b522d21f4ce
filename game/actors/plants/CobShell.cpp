/*
 * Flies a shell in two legs on one clock: Update adds up existTime, climbs until kRiseTime, then
 * moves the shell over the target once and lowers it until Strike sets off the blast and destroys
 * the object. Row and layer follow targetPosition, not the shell's own height, so they hold
 * through the whole flight.
 */
#include "game/actors/plants/CobShell.h"

#include "engine/core/Core.h"
#include "game/actors/plants/CobCannon.h"
#include "game/lawn/Fx.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

void CobShell::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("damage", damage);
    v.Field("explosion", explosion);
    v.Field("existTime", existTime);
    v.Field("targetPosition", targetPosition);
}

void CobShell::Start() {
    Super::Start();
    if (Object* s = shadow()) s->SetActive(false);
}

void CobShell::Update() {
    Super::Update();
    if (m_Struck) return;
    existTime += Time::DeltaTime();
    Transform& t = GetTransform();
    const float step = kFlightSpeed * Time::DeltaTime();
    if (existTime <= kRiseTime) {
        t.Translate(Vec3(0, step, 0));
        return;
    }
    if (!m_Falling) {
        m_Falling = true;
        GridSystem* grid = GridSystem::Current();
        float ground = grid ? grid->GetBaseY(GetRow()) : targetPosition.y;
        // The fall starts 20 above the row's base but ends 1.5 above targetPosition.y; where the
        // two heights are equal it takes 18.5 / 10 = 1.85 seconds.
        t.SetPosition(Vec3(targetPosition.x, ground + kDropHeight, 0));
        t.SetRotation(kFallRotation);
        if (Object* s = shadow()) s->SetActive(true);
    }
    t.Translate(Vec3(0, -step, 0));
    if (t.Position().y <= targetPosition.y + kStrikeHeight) Strike();
}

void CobShell::Strike() {
    // Set first, so that an Update before the destroyed shell is gone cannot strike again.
    m_Struck = true;
    CobCannon::Explode(targetPosition, damage, Camp::PLANT);
    if (Object* source = explosion.Get()) {
        if (Object* made = Instantiate(*source, Vec3(targetPosition, 0))) {
            if (Fx* effect = made->GetComponent<Fx>()) effect->fixedRow = GetRow();
        }
    }
    Destroy(&Owner());
}

int CobShell::GetRow() const {
    GridSystem* grid = GridSystem::Current();
    return grid ? grid->GetRow(targetPosition.y) : row();
}

void CobShell::SortLayer() {
    if (GridSystem* grid = GridSystem::Current()) grid->SortProjectileLayer(*this);
}

VORN_REGISTER_COMPONENT_PLAIN(CobShell, "Game::CobShell");

}  // namespace vorn::game
