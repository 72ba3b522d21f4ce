#pragma once
// A plant that makes sun: its production runs at the plant's speed (slowed plants slow down,
// frozen ones stop) and, a second before each product, its head glows. A product pops out of the
// head, falls back to the plant's ground line and lies there a while. Nothing is produced once
// the level is won.
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/AssetRefs.h"
#include "game/actors/plants/Plant.h"

namespace vorn::game {

class SunProducer : public Plant {
    VORN_COMPONENT(SunProducer, Plant)
public:
    static constexpr Vec2 kPopVelocity{1, 5};
    static constexpr Vec2 kPopAcceleration{0, -20};
    static constexpr float kLyingTime = 10;
    static constexpr float kGlowTime = 1;  // the head glows over the last second
    static constexpr float kGlowDepth = 0.4f;
    static constexpr float kFlashLight = 0.1f;

    float spawnInterval = 20;
    TemplateRef sun;
    ClipPartRef head;
    Vec2 spawnPoint;  // from the head to where a product appears

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // What the next product is.
    virtual Object* GetPrefabSun();
    // Makes one product and returns it.
    virtual Object* ProduceSun();
    // False while the producer has stopped: it neither makes anything nor glows.
    virtual bool Producing() { return true; }
    // The pop out of a product and its fall to the ground line dropY.
    static void AddSunEffect(Object& product, float dropY);
    void SetHeadBrightness();
    // Divides the interval by 1 + the profile's sunProduceSpeedBonus for a plant tagged Sun; only
    // the first call counts, so the talent step and the producer may both ask for it.
    void ApplySunProduceSpeedBonus();

    float spawnValue() const { return m_SpawnValue; }
    float headBrightness() const { return m_HeadBrightness; }

protected:
    // The head part's world position (the plant's own without a head).
    Vec2 HeadPosition(const ClipPartRef& part) const;
    // The plant's colour with the head's light in the fourth channel.
    Color HeadColor() const;
    // Makes the part glow with the head: its own copy of the clip's material, on the glow shader.
    void AddHeadMaterial(const ClipPartRef& part);

private:
    std::vector<Material*> m_HeadMaterials;  // owned by the clip
    float m_SpawnValue = 0;
    float m_HeadBrightness = 0;
    bool m_BonusApplied = false;
};

}  // namespace vorn::game
