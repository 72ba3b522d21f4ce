#pragma once
// A profile's talent record: the nodes the player has pointed and the bonuses they add up to.
// Level nodes ("<talent key>.<one character>") add one step of their talent each; special nodes
// ("<special key>.S") switch on a rule that a component checks by key. Plants, packets, the
// battle set-up, mowers, projectiles and the shovel read the bonuses.
#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "game/rules/PlantType.h"
#include "game/rules/damage/CreatureAttribute.h"
#include "game/rules/damage/Damage.h"
#include "game/rules/damage/DamageMultiple.h"
#include "game/rules/profiles/SerializableDictionary.h"
#include "game/rules/profiles/TalentTables.h"

namespace vorn::game {

// What the talents change of a plant that comes into play; the plant lends its own numbers.
struct TalentPlantTarget {
    CreatureAttribute& attribute;
    float& maxHp;
    std::span<const PlantTag> tags;
    float* spawnInterval = nullptr;  // a sun producer's seconds between suns; none for others
};

class TalentTree {
public:
    static constexpr int Version = 1;
    // The saved record: its kind and the format of its files.
    static constexpr const char* kRecordKind = "TalentTree";
    static constexpr int kFormatVersion = 2;
    // From this format on a binary file carries a check of its bytes.
    static constexpr int kCheckedSinceVersion = 2;
    // Talent key -> step; the "_L" keys are separate entries.
    static const std::map<std::string, TalentStep, std::less<>>& TalantMap() { return TalentKeySteps(); }
    static bool HaveKey(std::string_view talentKey);

    // The special talents, in the order the summary lists them.
    static constexpr const char* kSteadyPea = "steady_pea";
    static constexpr const char* kRevengeNut = "revenge_nut";
    static constexpr const char* kSpore = "spore";
    static constexpr const char* kBurningSun = "burning_sun";
    static constexpr const char* kStunGrenade = "stun_grenade";
    static constexpr const char* kSolarLawnmower = "solar_lawnmower";
    static constexpr std::array<const char*, 6> SpecialKeys = {kSteadyPea,  kRevengeNut,  kSpore,
                                                               kBurningSun, kStunGrenade, kSolarLawnmower};

    int version = Version;

    DamageMultiple damageBonus;
    Damage damageAddition;
    float projectileDamageBonus = 0;
    Damage projectileDamageAddition;
    float closeDamageBonus = 0;
    Damage closeDamageAddition;
    float shooterDamageBonus = 0;
    float pitcherDamageBonus = 0;
    float explodeDamageBonus = 0;
    float peaDamageBonus = 0;
    float mushroomDamageBonus = 0;
    float lawnmowerDamageBonus = 0;  // mower damage factor - 1
    float friendZombieDamageBonus = 0;
    Damage friendZombieDamageAddition;
    float healthBonus = 0;
    float healthAddition = 0;
    float nutHealthBonus = 0;
    float nutHealthAddition = 0;
    float closeHealthBonus = 0;
    float closeHealthAddition = 0;
    float friendZombieHealthBonus = 0;
    float friendZombieHealthAddition = 0;
    DamageMultiple resistanceBonus;
    float healingSpeedAbsolute = 0;  // health per second
    float healingSpeedRelative = 0;  // share of maximum health per second
    float sunProduceSpeedBonus = 0;  // producers' interval is divided by 1 + this
    float slowTimeBonus = 0;         // x 5 seconds
    float poisoningTimeBonus = 0;    // x 5 seconds
    float cooldownReduction = 0;
    float initialCooldownReduction = 0;
    float doubleAttackProbability = 0;
    int extraSun = 0;
    float sunRecoveryRate = 0;
    float projectileSpeedBonus = 0;  // plant projectile speed factor - 1

    // Every bonus by field name, in the bonus table's order: f(name, DamageMultiple&), f(name,
    // Damage&), f(name, float&) or f(name, int&).
    template <class Self, class F>
    static void VisitBonuses(Self& tree, F&& f);

    // The text form keeps the version and the nodes and rebuilds the bonuses from them; the
    // binary form keeps the bonuses too, as stored, and no talent step makes one negative.
    void VisitFields(FieldVisitor& v);

    // Special and disabled nodes count: each cost a point.
    int pointedNodeCount() const { return static_cast<int>(m_PointedNodeDictionary.size()); }
    const SerializableDictionary<std::string, int>& PointedNodes() const { return m_PointedNodeDictionary; }

    bool NodePointed(const std::string& key) const { return m_PointedNodeDictionary.ContainsKey(key); }
    // Checks neither points nor links nor duplicates; the talent screen does.
    void PointNode(const std::string& key);
    // "burning_sun" and "burning_sun.S" ask the same.
    bool SpecialNodeEnabled(std::string key) const;
    void SetNodeEnabled(const std::string& key, bool enabled);
    void AttributeAllPointedNode();
    // The text encoding keeps only the nodes: a record of the current version rebuilds its
    // bonuses from them; one of another version gives all its points back.
    void AfterTextLoad();

    // Applies every bonus that reaches the plant by its tags. False (and nothing changed) when
    // no node is pointed; otherwise the plant's health is to be set to its new maximum.
    bool ChangePlantAttribute(const TalentPlantTarget& plant) const;

    // One line per non-zero bonus and per enabled special talent, with colour markup.
    std::string GetTalantPanelText() const;
    static std::string GetNormalValueText(std::string_view valueText);
    static std::string GetSpecialValueText(std::string_view text);

    bool operator==(const TalentTree&) const = default;

private:
    static constexpr int kEnabled = 1;
    static constexpr int kDisabled = 2;
    void ApplyStepOf(const std::string& nodeKey);

    SerializableDictionary<std::string, int> m_PointedNodeDictionary;
};

template <class Self, class F>
void TalentTree::VisitBonuses(Self& tree, F&& f) {
    for (const TalentBonus& bonus : TalentBonuses())
        std::visit([&](auto member) { f(bonus.field, tree.*member); }, bonus.member);
}

}  // namespace vorn::game
