/*
 * Accumulates production time and turns each full interval into a product. Start applies the
 * talent bonus, readies the head's material and sets the first wait; Update then advances
 * m_SpawnValue, calls ProduceSun when it reaches spawnInterval and lets SetHeadBrightness derive
 * the glow from the same counter. Subclasses change the outcome through the virtual GetPrefabSun,
 * ProduceSun and Producing.
 */
#include "game/actors/plants/SunProducer.h"

#include <algorithm>

#include "engine/anim/ClipPart.h"
#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "game/actors/effects/DropController.h"
#include "game/actors/effects/ScaleAnimation.h"
#include "game/actors/pickups/PickupViews.h"
#include "game/rules/SceneSingleton.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

void SunProducer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("spawnInterval", spawnInterval);
    v.Field("sun", sun);
    v.Field("head", head);
    v.Field("spawnPoint", spawnPoint);
}

void SunProducer::ApplySunProduceSpeedBonus() {
    if (m_BonusApplied || !HaveTag(PlantTag::Sun)) return;
    m_BonusApplied = true;
    if (const Player* player = PlayerManager::CurrentPlayer())
        spawnInterval /= 1 + player->talantTree.sunProduceSpeedBonus;
}

void SunProducer::Start() {
    Super::Start();
    ApplySunProduceSpeedBonus();
    AddHeadMaterial(head);
    // Half the interval is already counted, so the first product comes after 10 s of a 20 s
    // interval at speed 1. This has to follow the bonus, which changes the interval.
    m_SpawnValue = spawnInterval * 0.5f;
}

void SunProducer::Update() {
    Super::Update();
    if (!isAlive()) return;
    const LevelWonView* won = SceneSingleton<LevelWonView>::Get();
    if ((won && won->LevelWon()) || !Producing()) {
        // The counter is cleared, not paused, so a producer that resumes waits a full interval.
        m_SpawnValue = 0;
        m_HeadBrightness = 0;
    } else {
        m_SpawnValue += Time::DeltaTime() * speed();
        if (m_SpawnValue >= spawnInterval) {
            ProduceSun();
            m_SpawnValue = 0;
        }
    }
    SetHeadBrightness();
}

void SunProducer::SetHeadBrightness() {
    // Brightness moves at the plant's speed like the counter: it climbs to about 1 over the last
    // second, then fades at the same rate once the counter is reset.
    float step = Time::DeltaTime() * speed();
    if (m_SpawnValue >= spawnInterval - kGlowTime)
        m_HeadBrightness += step;
    else
        m_HeadBrightness = std::max(m_HeadBrightness - step, 0.0f);
    if (m_HeadMaterials.empty()) return;
    Color light = HeadColor();
    for (Material* material : m_HeadMaterials) material->SetColor("_Color", light);
}

void SunProducer::AddHeadMaterial(const ClipPartRef& part) {
    MovieClip* clip = movieClip();
    if (!clip || part.Empty()) return;
    if (ClipPart found = ResolveClipPart(clip, part)) {
        // A copy of its own, so each producer glows on its own.
        Material& material = clip->PartMaterial(found.Index());
        material.SetShader(Shader::Glow);
        m_HeadMaterials.push_back(&material);
    }
}

Color SunProducer::HeadColor() const {
    Color c = color();
    // At brightness 1 the fourth channel is 1 - 0.4 = 0.6; an unlit head has 1.
    c.a = std::max(shineTime > 0 ? kFlashLight : 0.0f, 1 - kGlowDepth * m_HeadBrightness);
    return c;
}

Vec2 SunProducer::HeadPosition(const ClipPartRef& part) const {
    if (MovieClip* clip = movieClip(); clip && !part.Empty()) {
        if (ClipPart found = ResolveClipPart(clip, part)) return found.WorldPosition();
    }
    return GetTransform().Position().xy();
}

Object* SunProducer::GetPrefabSun() {
    return sun.Get();
}

Object* SunProducer::ProduceSun() {
    // Ask for the template once per product, since an override may step through a sequence on each
    // call.
    Object* prefab = GetPrefabSun();
    if (!prefab) return nullptr;
    Vec2 at = HeadPosition(head) + spawnPoint;
    InstantiateOptions options;
    options.position = {at.x, at.y, 0};
    Object* product = Runtime::Current().Instantiate(*prefab, options);
    if (product) AddSunEffect(*product, GetTransform().Position().y);
    return product;
}

void SunProducer::AddSunEffect(Object& product, float dropY) {
    // The upward speed of 5 is used up after 5 / 20 = 0.25 s, and then the product falls towards
    // dropY.
    auto* drop = product.AddComponent<DropController>();
    drop->velicity = kPopVelocity;
    drop->acceleration = kPopAcceleration;
    drop->dropY = dropY;
    drop->lifeAfterDrop = kLyingTime;
    product.AddComponent<ScaleAnimation>();
}

VORN_REGISTER_COMPONENT_PLAIN(SunProducer, "Game::SunProducer");

}  // namespace vorn::game
