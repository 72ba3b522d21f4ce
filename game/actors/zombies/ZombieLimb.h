#pragma once
// A limb that breaks off a zombie: its outer arm at half health, its head at death. The limb is
// a part of the zombie's clip; breaking makes a copy of its look fall and tumble away, hides the
// part and, when `variableObject` is set, shows the stump picture on that part.
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/AssetRefs.h"

namespace vorn::game {

class Zombie;

class ZombieLimb : public Component {
    VORN_COMPONENT(ZombieLimb, Component)
public:
    // The arm falls to below the feet, the head to the feet, thrown up and forward.
    static constexpr float kArmFloor = -0.5f;
    static constexpr Vec2 kHeadVelocity{2, 8};
    static constexpr Vec2 kAcceleration{0, -30};
    static constexpr float kLifeAfterLanding = 0.5f;

    ClipPartRef part;            // the limb, with the parts under it
    ClipPartRef variableObject;  // may be empty: the part that shows the stump
    std::string variableObjectRegionName;

    void VisitFields(FieldVisitor& v) override;
    // Breaks the limb off the zombie; the falling copy is returned (none when nothing shows).
    Object* Crack(Zombie& zombie, bool isArm);
    bool cracked() const { return m_Cracked; }

private:
    bool m_Cracked = false;
};

}  // namespace vorn::game
