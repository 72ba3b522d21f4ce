#pragma once
// The frost mushroom: at the end of its first "Idle" pass it breathes out a frost that reaches
// every enemy on the lawn (its damage, normally a freeze and cold), leaves its explosion a unit
// above itself and is gone.
#include <vector>

#include "engine/anim/ClipCheck.h"
#include "engine/scene/AssetRefs.h"
#include "game/actors/plants/Plant.h"
#include "game/rules/damage/Damage.h"

namespace vorn {
class Collider;
}

namespace vorn::game {

class IceShroom : public Plant, public ClipUser {
    VORN_COMPONENT(IceShroom, Plant)
public:
    static constexpr const char* kIdleState = "Idle";
    // The frost's query reaches this many cells each way from the lawn's middle cell: past both
    // edges, where zombies wait to come in.
    static constexpr int kReach = 12;

    Damage damage;
    TemplateRef explosion;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void CheckClipUse(ClipCheck& check) const override;

    // Frame event at the end of "Idle".
    void Trigger_Freeze();

protected:
    // What the breath does to every live creature on the lawn (itself and its own camp included);
    // the base freezes the enabled enemies.
    virtual void Breathe(const std::vector<Creature*>& everyone);

private:
    std::vector<Collider*> m_Colliders;
    std::vector<Creature*> m_Everyone;
    bool m_Done = false;
};

}  // namespace vorn::game
