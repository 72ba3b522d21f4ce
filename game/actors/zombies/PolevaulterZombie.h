#pragma once
// A zombie that runs in with a pole and vaults the first obstacle it meets, landing beyond it;
// then it walks and eats like any other. A mine-like plant (tagged Explode) alone is no
// obstacle; a plant whose name ends with "高坚果" is too tall: the vault fails and it drops in
// front of it.
#include <string_view>
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "game/actors/zombies/HumanoidZombie.h"

namespace vorn {
class Collider;
}

namespace vorn::game {

class PolevaulterZombie : public HumanoidZombie {
    VORN_COMPONENT(PolevaulterZombie, HumanoidZombie)
public:
    static constexpr float kRunSpeed = 2.2f;
    static constexpr float kWalkFactor = 1.1f;
    // The frame the pole is planted and let go: the vault fails here against a tall plant.
    static constexpr int kPoleDropFrame = 73;
    // How far the collider rises while it is in the air.
    static constexpr float kJumpColliderRise = 2;
    static constexpr float kLandingDistance = 3;
    static constexpr float kFailedLandingDistance = 1;
    // A plant of this name's ending is too tall to vault.
    static constexpr std::string_view kTallNutSuffix = "高坚果";
    static bool IsTallNutName(std::string_view name) { return name.ends_with(kTallNutSuffix); }

    float obstacleDetectLength = 1.6f;
    AudioClipRef polevaulterSound;
    ClipPartRef innerFoot;  // the shadow follows it through the vault

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void CheckClipUse(ClipCheck& check) const override;
    float GetMoveSpeed() const override;
    bool WillAttack() const override;
    bool willDropArmOnHalfHp() const override;

    bool jumped() const { return m_Jumped; }
    void Trigger_PoleDrop();
    void Trigger_AfterJump();

protected:
    void ApplyStateRule() override;

private:
    bool ObstacleAhead();
    bool TallPlantAtPole();
    void Land(float distance);
    bool InState(std::string_view state) const;

    bool m_Jumped = false;
    bool m_Landed = false;
    std::vector<Collider*> m_Found;  // kept between queries
};

}  // namespace vorn::game
