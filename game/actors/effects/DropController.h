#pragma once
// A falling motion: the object flies with a velocity that its acceleration changes, lands on a
// height, and is destroyed a while after landing (dropped armour, coins, falling limbs).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vorn::game {

class DropController : public Component {
    VORN_COMPONENT(DropController, Component)
public:
    Vec2 velicity{0, -1};
    Vec2 acceleration{0, 0};
    float dropY = 0;          // the landing height
    float lifeAfterDrop = 2;  // seconds on the ground before the object goes
    // Called once, when the object lands.
    std::function<void(Object&)> afterDrop;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    bool landed() const { return m_Landed; }

private:
    float m_TimeAfterDrop = 0;
    bool m_Landed = false;
    bool m_Gone = false;
};

}  // namespace vorn::game
