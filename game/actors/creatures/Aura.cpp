#include "game/actors/creatures/Aura.h"

#include "engine/core/Core.h"
#include "game/actors/creatures/Creature.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(Aura, "Game::Aura");

namespace {
constexpr float kBelowZombie = 0.2f;  // an aura sits at a zombie's feet
constexpr float kAuraHeightScale = 0.5f;
}  // namespace

void Aura::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("life", life);
}

void Aura::Start() {
    Super::Start();
    Creature* owner = master.Get();
    m_Started = true;
    OnStart(owner);
    float scaleX = owner ? owner->GetTransform().LocalScale().x : 1;
    GetTransform().SetLocalScale({scaleX, kAuraHeightScale, 1});
}

void Aura::Update() {
    Super::Update();
    if (m_Stopped) return;
    Creature* owner = master.Get();
    if (existTime < life && owner && owner->isAlive()) {
        Vec3 at = owner->GetTransform().Position();
        if (owner->IsPlant()) {
            GridSystem* grid = GridSystem::Current();
            if (grid) at.y = grid->GetBaseY(owner->row());
        } else {
            at.y -= kBelowZombie;
        }
        GetTransform().SetPosition(at);
        existTime += Time::DeltaTime();
        return;
    }
    m_Stopped = true;
    if (m_Started) OnStop(owner);
    Destroy(&Owner());
}

}  // namespace vorn::game
