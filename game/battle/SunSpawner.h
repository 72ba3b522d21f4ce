#pragma once
// The sky-sun system of the battle scene: while the battle runs, a sky sun falls somewhere over
// the view every 20 s, the first 10 s in. A level without sky sun switches it off.
#include "engine/core/Random.h"
#include "engine/scene/AssetRefs.h"
#include "game/rules/BaseSystem.h"

namespace vorn::game {

class SunSpawner : public BaseSystem<SunSpawner> {
    VORN_COMPONENT(SunSpawner, BaseSystem<SunSpawner>)
public:
    static constexpr float kInterval = 20;
    static constexpr float kFirstCount = 10;  // the count starts here: the first sun after 10 s
    static constexpr float kSpreadX = 7;      // either side of the camera
    static constexpr float kSkyY = 6;
    static constexpr float kFallSpeed = 1.6f;
    static constexpr float kDropY = -5;

    TemplateRef sun;  // the sky sun

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // One sky sun.
    Object* SpawnSun();
    // The template made at (x, the sky's height), falling to the lawn's bottom, where it lies
    // its drop's default time; the large sun of the talent falls the same way.
    static Object* DropFromSky(const TemplateRef& sunTemplate, float x);

    float spawnNumber() const { return m_SpawnNumber; }
    // Where the sky sun falls is drawn from here (tests script it).
    Random& random() { return m_Random; }

private:
    float m_SpawnNumber = kFirstCount;
    Random m_Random;
};

}  // namespace vorn::game
