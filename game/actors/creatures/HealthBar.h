#pragma once
// Shows the hit points of the creature above it on the progress bar of its own object.
#include "engine/core/Core.h"

namespace vorn::game {

class Creature;
class ProgressBar;

class HealthBar : public Component {
    VORN_COMPONENT(HealthBar, Component)
public:
    void Start() override;
    void LateUpdate() override;

private:
    Ref<Creature> m_Creature;
    Ref<ProgressBar> m_ProgressBar;
};

}  // namespace vorn::game
