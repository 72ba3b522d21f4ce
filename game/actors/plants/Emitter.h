#pragma once
// A worn gun that fires on a clock: every `shootInterval` seconds of its wearer's pace, while an
// enemy stands in the wearer's lane the way it faces, it fires one shot for the wearer's camp.
#include <vector>

#include "engine/scene/AssetRefs.h"
#include "game/actors/creatures/Equipment.h"

namespace vorn {
class Collider;
}

namespace vorn::game {

class Projectile;

class Emitter : public Equipment {
    VORN_COMPONENT(Emitter, Equipment)
public:
    static constexpr float kLaneRise = 0.25f;
    static constexpr float kRightMargin = 0.5f;
    // It starts counting once it is this close to the lawn's right edge.
    static constexpr float kStartsBeyond = 1;

    TemplateRef projectile;
    Vec2 shootPoint{};
    int shootDistance = 9;
    float shootInterval = 2;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    bool HaveEnemy();
    Projectile* Fire();
    float shootTime() const { return m_ShootTime; }

private:
    float m_ShootTime = 0;
    std::vector<Collider*> m_Hits;
};

}  // namespace vorn::game
