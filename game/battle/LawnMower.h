#pragma once
// The last line of defence of a row: waiting at the row's left end until the first enemy in
// reach touches it, then driving right at constant speed and hitting every enemy it touches,
// until 5 s have passed, it passes the spawn line, or it runs into a wall (where it explodes).
// At the win, a mower that never ran turns into a silver coin. With the "solar_lawnmower" talent a
// plant-side mower's kill leaves a sun.
//
// The object carries a movie clip (sequence "Run"), an audio source (the engine), a kinematic
// rigid body and a trigger collider on the lawn-area layer.
#include "engine/scene/AssetRefs.h"
#include "game/lawn/VornObject.h"
#include "game/rules/damage/Camp.h"
#include "game/rules/damage/Damage.h"

namespace vorn::game {

class Creature;

class LawnMower : public VornObject {
    VORN_COMPONENT(LawnMower, VornObject)
public:
    static constexpr float kSpeed = 5;          // world units per second, to the right
    static constexpr float kDriveTime = 5;      // seconds from the start to its end
    static constexpr float kShadowDrop = 0.2f;  // the shadow sits this far below the mower
    static constexpr const char* kRunSequence = "Run";

    Camp camp = Camp::PLANT;  // it hits creatures of the other camp only
    Damage damage;            // each hit; raised once at start by the profile's talent bonus
    TemplateRef explosion;    // created 1 unit above it when it runs into a wall
    TemplateRef killSun;      // left by each kill with the "solar_lawnmower" talent

    // At the win every mower not set off turns into a silver coin (through the money provider)
    // and goes.
    static void ConvertUnusedToCoins();

    void VisitFields(FieldVisitor& v) override;
    void OnCreated() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    // On its row's projectile layer.
    void SortLayer() override;

    bool trigged() const { return m_Trigged; }
    void trigged(bool value) { m_Trigged = value; }
    // Sets the mower off (once): the run animation, the engine sound, the drive and its end.
    void Run();
    // The creature is an enemy the mower can reach from its row.
    bool Hits(const Creature& creature) const;
    // A kill sun at the mower, popping out as a produced sun does, with the talent enabled.
    Object* Talent_SpawnSun();

protected:
    // The clip sequence of the drive.
    virtual const char* RunSequence() const { return kRunSequence; }

private:
    bool m_Trigged = false;
};

}  // namespace vorn::game
