#pragma once
// A humanoid zombie wading in a pool: it sinks to the waist (drawing and collider lower, no
// shadow) with a splash, follows the zombie, and undoes all of it when it goes while the zombie
// still lives. The pool creates it on entry and destroys it on exit.
#include "engine/core/Component.h"
#include "engine/scene/AssetRefs.h"

namespace vorn::game {

class HumanoidZombie;

class ZombiePoolEffect : public Component {
    VORN_COMPONENT(ZombiePoolEffect, Component)
public:
    static constexpr float kSink = 0.75f;

    TemplateRef splash;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    HumanoidZombie* zombie() const { return m_Zombie.Get(); }
    void zombie(HumanoidZombie* value) { m_Zombie = value; }

private:
    void Sink(float amount);

    Ref<HumanoidZombie> m_Zombie;
    bool m_Sunk = false;
    bool m_Gone = false;
};

}  // namespace vorn::game
