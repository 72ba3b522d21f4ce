#pragma once
// A humanoid zombie wading in a pool: it sinks to the waist (drawing and collider lower, no
// shadow, drawn by a depth of its row's so the water's edge sorts against it) with a splash, follows the
// zombie, and undoes all of it when it goes while the zombie still lives. The pool creates it on entry and
// destroys it on exit.
#include "engine/core/Component.h"
#include "engine/scene/AssetRefs.h"

namespace vorn::game {

class HumanoidZombie;

class ZombiePoolEffect : public Component {
    VORN_COMPONENT(ZombiePoolEffect, Component)
public:
    static constexpr float kSink = 0.75f;
    static constexpr float WadingDepth(int row) { return 700.0f - 100.0f * static_cast<float>(row); }

    TemplateRef splash;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    HumanoidZombie* zombie() const { return m_Zombie.Get(); }
    void zombie(HumanoidZombie* value) { m_Zombie = value; }

private:
    void Sink(float amount);
    void SetDepth(float depth);

    Ref<HumanoidZombie> m_Zombie;
    bool m_Sunk = false;
    bool m_Gone = false;
};

}  // namespace vorn::game
