#pragma once
// The mine: it lies buried for `prepareTime` seconds of real time, rises and is armed; the first
// enemy of its row that touches it then, or a hit that kills it armed, sets it off. The blast
// hurts its own cell from no side (past shells) and the mashed mine is gone a second later.
#include <vector>

#include "engine/anim/ClipCheck.h"
#include "engine/scene/AssetRefs.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/actors/plants/Plant.h"
#include "game/rules/damage/Damage.h"

namespace vorn {
class Collider;
}

namespace vorn::game {

class PotatoMine : public Plant, public IDamageHolder, public ClipUser {
    VORN_COMPONENT(PotatoMine, Plant)
public:
    static constexpr const char* kRiseState = "Rise";
    static constexpr const char* kArmedState = "Armed";
    static constexpr const char* kMashedState = "Mashed";
    static constexpr float kMashedTime = 1;

    // --- designer fields ---
    float prepareTime = 10;
    Damage damage;
    TemplateRef explosion;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnGetDamage(Damage hit, IDamageHolder* damageHolder) override;
    void CheckClipUse(ClipCheck& check) const override;
    Vec2 GetDamagePosition() const override { return {0, 0}; }
    // Never in water; otherwise the base rule.
    bool CanPlant(VornGrid& cell) override;

    // What the blast does; the base hurts the enemies on its cell.
    virtual void Explode();
    // Frame event at the end of "Rise".
    void Trigger_Armed();

    bool armed() const { return m_Armed; }
    bool exploded() const { return m_Exploded; }

protected:
    // The enemies of its row on its cell.
    std::vector<Creature*>& EnemiesOnCell();
    void GoOff();

    std::vector<Collider*> m_Colliders;
    std::vector<Creature*> m_Enemies;

private:
    bool m_Armed = false;
    bool m_Exploded = false;
};

}  // namespace vorn::game
