#pragma once
// Base of every zombie on the lawn: a creature that also deals blows (the damage holder of its
// bites), with its worth (strength), the rows it may be spawned in, its level scaling, its row
// changes, its death (the death sequence, ash on a fiery kill, the rewards) and the finish check
// of the battle whenever a zombie of the zombie camp dies or leaves the lawn.
//
// Direction-dependent arithmetic multiplies by the local scale's x (positive: faces left, the
// zombie camp; negative: faces right, hypnotised or summoned zombies), so one path serves both.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/AssetRefs.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/actors/projectiles/ProjectileTarget.h"
#include "game/rules/ZombieSpawnRow.h"

namespace vorn::game {

class Zombie : public Creature, public IDamageHolder, public IProjectileTarget {
    VORN_COMPONENT(Zombie, Creature)
public:
    // targetRow: no row change; held by a scene controller (a path, the house entrance).
    static constexpr int kNoTargetRow = -1;
    static constexpr int kHeldRow = -2;
    // Drawing and collider sit this far below the object, so the feet stand on the ground line.
    static constexpr float kGroundOffset = 0.2f;

    // --- designer fields ---
    float strength = 1;  // worth: weight of its coin and experience, its cost in generated levels
    ZombieSpawnRow spawnRow = ZombieSpawnRow::All;
    float verticalMoveSpeed = 1;
    std::string deathState = "Death";
    TemplateRef ash;  // left behind when it burns to death
    // The frame that destroys the zombie (last of its death sequence); −1 takes the clip's named
    // frame "destroy".
    int destroyFrame = -1;
    bool immuneCharring = false;
    bool willMove = true;
    int targetRow = kNoTargetRow;
    bool dieWithoutBody = false;

    // Raised once, when the zombie dies.
    Event<Zombie&> onDeath;

    void VisitFields(FieldVisitor& v) override;
    void OnCreated() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool IsZombie() const override { return true; }
    void Swallow() override {
        dieWithoutBody = true;
        Super::Swallow();
    }
    float altitude() const override;
    // Exactly 0 first puts the zombie on the ground line of the row its height lies in.
    void altitude(float value) override;
    void SortLayer() override;
    // The row of its ground point, so a flying or jumping zombie keeps its row.
    int GetRow() const override;
    void OnGetDamage(Damage damage, IDamageHolder* damageHolder) override;
    void OnNoHp() override;
    Vec2 GetDamagePosition() const override;
    // Faces right, then asks the finish check: it may have been the last zombie against the house.
    void JoinPlantCamp(Color color) override;
    // The nominal walking factor of its current state; 0 stands still.
    virtual float GetMoveSpeed() const { return 0; }
    // Its walking factor × its speed × its scale x: how far a lob leads it.
    float LobLeadSpeed() const override;
    // Its feet, for zombies without a butter point of their own.
    Vec2 ButterPoint() const override { return GetTransform().Position().xy(); }

    int level() const { return m_Level; }
    // Applies the level scaling once more (it compounds).
    void level(int value);
    void ChangeAttackAndDefenseByLevel();
    static float HealthScale(int level);
    static float DamageScale(int level);
    float expDropScale() const;
    float moneyDropScale() const;

    // Frame event at destroyFrame.
    void Trigger_Destroy();
    // The experience (and, once money exists, the coin) of a death.
    void DropItemAndExp();
    // The vertical step of this physics step while it changes rows; lands exactly on the row.
    float GetMoveY();

    // Active zombies of the zombie camp still alive, leaving out one that is about to go; finish checks
    // ask it.
    static int AliveZombieCampCount(const Zombie* except = nullptr);

protected:
    void MoveBody(Vec2 step);

private:
    int m_Level = 1;
    bool m_Rewarded = false;
    bool m_Ashed = false;
    bool m_Left = false;  // being destroyed: no longer counted as on the lawn
};

}  // namespace vorn::game
