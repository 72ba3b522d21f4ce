#pragma once
// The leaping squash: when an enemy of its row comes into its detector box it looks that way,
// leaves its cell free (it can be planted again at once) and jumps, landing on the nearest enemy
// it can still find, or straight back down when none is left; the landing hits from above.
#include <string>
#include <vector>

#include "engine/anim/ClipCheck.h"
#include "engine/audio/AudioClipRef.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/actors/plants/Plant.h"
#include "game/rules/damage/Damage.h"

namespace vorn {
class BoxCollider;
class Collider;
}  // namespace vorn

namespace vorn::game {

class Squash : public Plant, public IDamageHolder, public ClipUser {
    VORN_COMPONENT(Squash, Plant)
public:
    static constexpr const char* kLookLeftState = "LookLeft";
    static constexpr const char* kLookRightState = "LookRight";
    static constexpr const char* kJumpUpState = "JumpUp";
    static constexpr const char* kJumpDownState = "JumpDown";
    // The flight is timed by these frames of the clip: it rises after the first and falls until
    // the second (one more on a flower pot).
    static constexpr int kRiseAfterFrame = 52;
    static constexpr int kFallUntilFrame = 64;
    static constexpr float kRiseSpeed = 8;
    static constexpr float kFallSpeed = 14.3f;
    static constexpr float kLockTime = 1;  // seconds it cannot be hurt after planting
    static constexpr Vec2 kLandingBox{1.5f, 1.6f};
    static constexpr float kLandingRise = 0.6f;

    AudioClipRef hmmSound;
    AudioClipRef thumpSound;
    Damage damage;
    std::string detectorObject = "Detector";  // the child whose box is its detector

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void SortLayer() override;
    // In the air it still belongs to the row it jumped from.
    int GetRow() const override;
    void CheckClipUse(ClipCheck& check) const override;
    // Hits from above.
    Vec2 GetDamagePosition() const override { return {0, 1}; }

    // Frame events.
    void Trigger_AfterLook();
    void Trigger_JumpDown();
    void Trigger_Thump();
    void Trigger_Land();

    bool detected() const { return m_Deteched; }
    float jumpX() const { return m_JumpX; }

private:
    // The enemy of its row in the detector nearest in x, or none.
    Creature* Nearest();
    void Detect();
    void PlaySound(const AudioClipRef& sound);

    BoxCollider* m_Detector = nullptr;
    std::vector<Collider*> m_Colliders;
    float m_JumpX = 0;
    int m_HomeRow = 0;
    float m_LockLeft = kLockTime;
    bool m_Deteched = false;
    bool m_OnPot = false;
};

}  // namespace vorn::game
