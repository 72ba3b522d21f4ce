#pragma once
// A shot that comes back: once it reaches the lawn's right edge its rigid body's velocity is
// reversed (once), and it is destroyed when it is back where it started or further left.
#include "engine/core/Core.h"

namespace vorn {
class Rigidbody;
}

namespace vorn::game {

class ProjectileReturnController : public Component {
    VORN_COMPONENT(ProjectileReturnController, Component)
public:
    void Start() override;
    void FixedUpdate() override;

    bool returned() const { return m_Returned; }

private:
    float m_InitialX = 0;
    bool m_Returned = false;
    bool m_Gone = false;
    Ref<Rigidbody> m_Rigidbody;
};

}  // namespace vorn::game
