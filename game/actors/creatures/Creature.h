#pragma once
// A lawn object that fights: hit points, a camp, worn equipment (some of it armour), auras and
// add-ons, and the abnormal states slow, super slow, stun, freeze and poison. Outgoing hits go
// through GetAttributedDamage on the attacker, incoming ones through OnGetDamage on the target.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/AssetRefs.h"
#include "game/lawn/VornObject.h"
#include "game/rules/PlantType.h"
#include "game/rules/damage/Camp.h"
#include "game/rules/damage/CreatureAttribute.h"
#include "game/rules/damage/Damage.h"
#include "game/rules/damage/PoisonContinousDamage.h"

namespace vorn {
class BoxCollider;
class Rigidbody;
}  // namespace vorn

namespace vorn::game {

class Armor;
class Aura;
class Equipment;
class IDamageHolder;

class Creature : public VornObject {
    VORN_COMPONENT(Creature, VornObject)
public:
    // Seconds left of each abnormal state.
    struct AbnormalTimes {
        float slow = 0, superSlow = 0, stun = 0, freeze = 0;
        void Resume(float deltaTime);
        void Clear() { *this = {}; }
    };
    // True makes the creature immune to that state.
    struct AbnormalStateAmmunity {
        bool slow = false, superSlow = false, stun = false, freeze = false;
        void VisitFields(FieldVisitor& v);
    };
    // A frame rate of its own for one animation sequence.
    struct StateFPS {
        std::string state;
        int fps = 24;
        void VisitFields(FieldVisitor& v);
    };

    // Seconds a hit makes the creature flash.
    static constexpr float kShineTime = 0.1f;

    // --- designer fields ---
    std::string name;  // display name; rules that single out one kind of creature compare it
    std::string description;
    float maxHp = 200;
    Camp camp = Camp::PLANT;
    std::vector<Ref<Equipment>> equipments;  // the order is the armour order, outermost first
    bool edible = true;
    std::string previewState;  // shown outside a battle; empty means "Idle"
    Color initialColor{1, 1, 1, 1};
    std::vector<StateFPS> custonStateFPS;
    int extraReachableRows = 0;
    TemplateRef deathEffect;
    AbnormalStateAmmunity abnormalStateAmmunity;
    CreatureAttribute attribute;
    bool lockHp = false;  // hits wear armour and flash but take no hit points

    // --- state ---
    Ref<BoxCollider> collider;
    Ref<Rigidbody> rigidbody;
    float shineTime = 0;
    PoisonContinousDamage poisonContinousDamage;
    std::vector<Ref<Armor>> armors;  // index 0 is the outermost
    bool ashed = false;              // the last killing blow was mostly fire
    bool colliderRefreshing = false;
    AbnormalTimes abnormalTimes;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    bool isAlive() const { return !m_OnNoHpExecuyed; }
    float hp() const { return m_Hp; }
    // Kept in 0 … maxHp; runs the half-health and death events once each.
    void hp(float value);
    virtual Color color() const;
    // 0 while frozen or stunned, else the attribute's speed scale, slowed down by slow states.
    float speed() const;
    // The middle of the collider (its offset scaled with the creature), or the position.
    Vec2 centerPoint() const;
    // The top middle of the collider.
    Vec2 centerTop() const;

    // The physics step; walkers and some plants use it.
    void FixedUpdate() override {}
    virtual void OnGetDamage(Damage damage, IDamageHolder* damageHolder);
    virtual void OnHalfHp() {}
    virtual void OnNoHp() {}

    Damage GetAttributedDamage(const Damage& base);
    // 2 or 1: the talent's random double hit, for creatures of the plant camp only.
    float Talant_GetDoubleDamageScale();

    // Gives the creature the aura of that template, or renews the one it has.
    Aura* AddAura(const Aura& auraTemplate);
    void AurasEffect();
    // Worn items with a clip of their own take the wearer's clip layer and value; called after
    // the creature itself was sorted.
    void SortEquipment();
    // Objects stuck to the creature (ice traps, butter); destroyed ones are dropped first.
    void AddOn(Object* object);
    void RemoveAllAddOns();
    const std::vector<Ref<Object>>& addOns() const { return m_AddOnList; }
    size_t auraCount() const;

    bool Reachable(int fromRow) const;
    bool RangeReachable(int centerRow, int radius) const;
    // Lets the physics engine report the collider's contacts anew; exits during it are ignored.
    void RefreshCollider();

    // Moves the creature to the other side: the camp and the collision layer change together.
    void ChangeCamp(Camp newCamp);
    // Hypnotised or summoned: it fights for the plants from now on, in the summoner's colour.
    // Zombies also turn round and drop what they were eating; plants call it without knowing them.
    virtual void JoinPlantCamp(Color color);

    bool IsFrozen() const { return abnormalTimes.freeze > 0; }
    bool IsPoisoned() const { return poisonContinousDamage.length() > 0; }
    int outermostArmorIndex() const { return m_OutermostArmorIndex; }

    // A creature whose auras are carried unseen (one swimming under water).
    virtual bool HidesAuras() const { return false; }

    // Eaten whole by a plant: no hit points left, whatever its armour; kinds that leave a body
    // leave none.
    virtual void Swallow() { hp(0); }

    // Sent to another row by a plant (a bitten garlic, a fitted chili), which picks the row: only
    // a walker on the ground that is not already changing rows can go. ChangePath answers
    // whether it went.
    virtual bool CanChangePath() const { return false; }
    virtual bool ChangePath(int /*toRow*/) { return false; }

    // Plants and zombies answer for their kind; the base is neither.
    virtual bool IsPlant() const { return false; }
    // Only plants carry tags; a zombie reads them through this (a vaulter will not jump a mine).
    virtual bool HaveTag(PlantTag /*tag*/) const { return false; }
    virtual bool IsZombie() const { return false; }

protected:
    // The abnormal states a surviving hit starts (steps after the hit points are taken).
    void ApplyAbnormalStates(const Damage& hit, const Damage& raw);
    void ApplyCollisionLayer();

private:
    std::map<std::string, Ref<Aura>> m_AuraDictionary;
    std::vector<Ref<Object>> m_AddOnList;
    float m_Hp = 200;
    bool m_OnHalfHpExecuted = false;
    bool m_OnNoHpExecuyed = false;
    int m_OutermostArmorIndex = 0;
};

}  // namespace vorn::game
