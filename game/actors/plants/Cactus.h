#pragma once
// A shooter that stretches its neck for a balloon in its row: it rises, fires its high volley
// in its own row at the balloon's height, drops back and looks again. Below a balloon it is a
// plain straight shooter.
#include <string>
#include <vector>

#include "game/actors/plants/Shooter.h"

namespace vorn::game {

class Cactus : public Shooter {
    VORN_COMPONENT(Cactus, Shooter)
public:
    static constexpr const char* kRiseState = "Rise";
    static constexpr const char* kShootHighState = "Shoot-High";
    static constexpr const char* kDropState = "Drop";
    // Balloons are looked for this many cells ahead.
    static constexpr float kAirRange = 9;
    // The high shot starts this far ahead of and above the normal muzzle.
    static constexpr float kHighAhead = 0.6f;
    static constexpr float kHighRise = 1.45f;
    static constexpr float kHighRiseOnPot = 1.25f;

    std::string riseSound;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void CheckClipUse(ClipCheck& check) const override;
    bool HaveEnemy() override;
    void ModifyProjectile(Projectile& shot) override;

    void Trigger_AfterRise();
    void Trigger_AfterShootHigh();

    bool onPot() const { return m_OnPot; }

private:
    bool BalloonAhead();

    bool m_OnPot = false;
    std::vector<Collider*> m_AirHits;
};

}  // namespace vorn::game
