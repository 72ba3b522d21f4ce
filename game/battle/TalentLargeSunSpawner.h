#pragma once
// The "burning_sun" talent: while the level shows its sun bank and the battle runs, a large sun
// falls from above the camera every 60 s.
#include "engine/scene/AssetRefs.h"
#include "game/rules/BaseSystem.h"

namespace vorn::game {

class Talent_LargeSunSpawner : public BaseSystem<Talent_LargeSunSpawner> {
    VORN_COMPONENT(Talent_LargeSunSpawner, BaseSystem<Talent_LargeSunSpawner>)
public:
    static constexpr float kInterval = 60;

    TemplateRef largeSun;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    float spawnNumber() const { return m_SpawnNumber; }

private:
    float m_SpawnNumber = 0;
};

}  // namespace vorn::game
