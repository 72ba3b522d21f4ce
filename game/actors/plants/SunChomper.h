#pragma once
// The sun-fed chomper: it bites only when clicked, paying for each bite in sun. The bite snaps
// two cells ahead: an edible enemy is swallowed whole, anything else just takes its damage.
#include <vector>

#include "engine/anim/ClipCheck.h"
#include "engine/audio/AudioClipRef.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/actors/plants/Plant.h"
#include "game/rules/damage/Damage.h"

namespace vorn {
class Collider;
}

namespace vorn::game {

class SunChomper : public Plant, public IDamageHolder, public ClipUser {
    VORN_COMPONENT(SunChomper, Plant)
public:
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kBiteState = "Bite";
    static constexpr int kBiteFromFrame = 38;
    static constexpr int kSnapFrame = 42;
    static constexpr int kBitePrice = 150;
    static constexpr float kReach = 2;  // cells ahead

    Damage damage;
    AudioClipRef chompSound;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void CheckClipUse(ClipCheck& check) const override;
    // A bite comes from the left.
    Vec2 GetDamagePosition() const override { return {-1, 0}; }

    // Bound to a click on the plant.
    void OnClick_Swallow();
    // Frame event at kSnapFrame.
    void Trigger_Snap();

private:
    std::vector<Collider*> m_Colliders;
};

}  // namespace vorn::game
