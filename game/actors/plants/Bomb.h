#pragma once
// A plant that blows up once: it cannot be worn down while its fuse burns, and at the last frame
// of its "Explode" sequence (the clip starts in it) it hurts what is around it, leaves its
// explosion at the middle of its cell and is gone. Kinds of bomb change what the blast does.
#include <vector>

#include "engine/anim/ClipCheck.h"
#include "engine/scene/AssetRefs.h"
#include "game/actors/plants/Plant.h"
#include "game/rules/damage/Damage.h"

namespace vorn {
class Collider;
}

namespace vorn::game {

class Bomb : public Plant, public ClipUser {
    VORN_COMPONENT(Bomb, Plant)
public:
    static constexpr const char* kExplodeState = "Explode";
    // Creatures this far right of the lawn's right edge are out of the blast.
    static constexpr float kRightMargin = 2;

    // --- designer fields ---
    TemplateRef explosion;
    Damage damage;
    int explodeRadius = 1;  // cells: a square of 2r + 1 cells on a side

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void CheckClipUse(ClipCheck& check) const override;
    bool IsBomb() const override { return true; }

    // What the blast does; the base hurts the enemies in the square round its cell.
    virtual void DamageEnemies();
    // Frame event at the end of "Explode".
    void Trigger_Explode();

    bool exploded() const { return m_Exploded; }

    // The live creatures owning the colliders, each once, in order.
    static std::vector<Creature*>& CreaturesOf(const std::vector<Collider*>& colliders,
                                               std::vector<Creature*>& out);
    // Those of another camp than `camp`.
    static std::vector<Creature*>& EnemiesOf(Camp camp, const std::vector<Collider*>& colliders,
                                             std::vector<Creature*>& out);

protected:
    std::vector<Collider*> m_Colliders;
    std::vector<Creature*> m_Enemies;

private:
    bool m_Exploded = false;
};

}  // namespace vorn::game
