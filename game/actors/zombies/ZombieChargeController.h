#pragma once
// Periodic forward lunges on top of a zombie's walk: during a battle it rushes ahead for two
// thirds of a second in every two seconds, at four times its speed.
#include "engine/core/Component.h"

namespace vorn::game {

class Zombie;

class ZombieChargeController : public Component {
    VORN_COMPONENT(ZombieChargeController, Component)
public:
    void Start() override;
    void Update() override;

    float existTime() const { return m_ExistTime; }

private:
    float m_ExistTime = 0;
    Ref<Zombie> m_Zombie;
};

}  // namespace vorn::game
