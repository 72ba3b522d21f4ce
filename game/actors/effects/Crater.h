#pragma once
// The hole the biggest blast leaves in a cell (made by the effect service, which stores it as
// the cell's obstacle): after a minute it shows its faded picture, after two it is gone and the
// cell can be planted again.
#include "engine/core/Core.h"
#include "engine/render/PictureRef.h"

namespace vorn::game {

class Crater : public Component {
    VORN_COMPONENT(Crater, Component)
public:
    PictureRef fading;

    static constexpr float kFadeAfter = 60;
    static constexpr float kLife = 120;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    bool faded() const { return m_Faded; }

private:
    float m_Time = 0;
    bool m_Faded = false;
    bool m_Gone = false;
};

}  // namespace vorn::game
