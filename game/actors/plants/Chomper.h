#pragma once
// The swallowing flower: when an edible enemy of exactly its row stands within two cells ahead it
// bites, swallows it whole (armour and all) and then chews for a long while before it can bite
// again. While the bite is under way it shrugs off every hit.
#include <vector>

#include "engine/anim/ClipCheck.h"
#include "engine/audio/AudioClipRef.h"
#include "game/actors/plants/Plant.h"

namespace vorn {
class Collider;
}

namespace vorn::game {

class Chomper : public Plant, public ClipUser {
    VORN_COMPONENT(Chomper, Plant)
public:
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kBiteState = "Bite";
    static constexpr const char* kChewState = "Chew";
    static constexpr const char* kSwallowState = "Swallow";
    static constexpr float kReach = 2;      // cells ahead
    static constexpr float kChewTime = 40;  // seconds of its own time
    // A chew pass that ends with less than this left of the chewing swallows.
    static constexpr float kSwallowBelow = 3;

    AudioClipRef chompSound;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnGetDamage(Damage damage, IDamageHolder* damageHolder) override;
    void CheckClipUse(ClipCheck& check) const override;

    // Frame events at the ends of "Bite", "Chew" and "Swallow".
    void Trigger_Bite();
    void Trigger_ChewCheck();
    void Trigger_Swallowed();

    float chewTime() const { return m_ChewTime; }

protected:
    Creature* FindTarget();
    // Swallows the creature whole, with its sound.
    void Gulp(Creature& target);

private:
    std::vector<Collider*> m_Colliders;
    float m_ChewTime = 0;
};

}  // namespace vorn::game
