/*
 * Plays a timed effect that ends in a spawn. Update scales the object, keeps it from sinking below
 * the ground line and counts time until Summon makes the creature, then destroys the owner.
 * Prepare has to come before that moment, or the creature appears at the glow's own height and
 * joins the plants without a summoner.
 */
#include "game/actors/plants/SummonGlow.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "game/actors/plants/HypnoShroom.h"

namespace vorn::game {

void SummonGlow::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("zombie", zombie);
    v.Field("spawnTime", spawnTime);
    v.Field("maxScale", maxScale);
    v.Field("growSpeed", growSpeed);
}

void SummonGlow::Awake() {
    Super::Awake();
    m_InitialScale = GetTransform().LocalScale();
}

void SummonGlow::Prepare(Creature& summoner, float groundY) {
    m_Summoner = &summoner;
    m_GroundY = groundY;
    m_HasGround = true;
}

void SummonGlow::Update() {
    Super::Update();
    if (m_Done) return;
    Transform& t = GetTransform();
    float dt = Time::DeltaTime();
    // m_Scale starts at 1 and multiplies the scale saved in Awake, so with the defaults it reaches
    // 3 after 2 / 3 = 0.67 s and holds there until 1.5 s.
    m_Scale = std::min(m_Scale + growSpeed * dt, maxScale);
    t.SetLocalScale(m_InitialScale * m_Scale);
    if (m_HasGround) {
        Vec3 p = t.Position();
        t.SetPosition({p.x, std::max(p.y, m_GroundY), p.z});
    }
    m_ExistTime += dt;
    if (m_ExistTime < spawnTime) return;
    // Set before the spawn, so a further Update cannot summon twice.
    m_Done = true;
    Summon();
    Destroy(&Owner());
}

Object* SummonGlow::Summon() {
    Object* prefab = zombie.Get();
    if (!prefab) return nullptr;
    Vec3 at = GetTransform().Position();
    InstantiateOptions options;
    options.position = {at.x, m_HasGround ? m_GroundY : at.y, 0};
    Object* made = Runtime::Current().Instantiate(*prefab, options);
    Creature* creature = made ? made->GetComponent<Creature>() : nullptr;
    if (!creature) return made;
    if (Creature* summoner = m_Summoner.Get())
        HypnoShroom::ControlZombie(*summoner, *creature);
    else
        creature->JoinPlantCamp(HypnoShroom::kHypnotisedColor);
    Log::Event("plant.summon", creature->Owner().Name());
    return made;
}

VORN_REGISTER_COMPONENT_PLAIN(SummonGlow, "Game::SummonGlow");

}  // namespace vorn::game
