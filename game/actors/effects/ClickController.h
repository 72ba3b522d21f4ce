#pragma once
// Makes a world object clickable (the launch, switch and swallow buttons of plants): a release
// of the primary button counts as a click when it comes less than a second after the press,
// less than half a unit from the press point, and inside the region box around the object.
#include "engine/core/Core.h"
#include "engine/ui/UiEvent.h"

namespace vorn::game {

class ClickController : public Component {
    VORN_COMPONENT(ClickController, Component)
public:
    UiEvent<> onClick;
    Vec2 regionOffset;  // from the object's position to the region's centre
    Vec2 regionSize{1, 1};

    static constexpr double kMaxHoldSeconds = 1;
    static constexpr float kMaxSlide = 0.5f;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    // The press and release as the pointer reports them, in world units and game time; the
    // release answers whether it made a click (and invokes onClick when it did).
    void Press(Vec2 worldPoint, double time);
    bool Release(Vec2 worldPoint, double time);
    bool InRegion(Vec2 worldPoint) const;

private:
    Vec2 m_MouseDownPosition;
    double m_MouseDownTime = 0;
    bool m_Pressed = false;
};

}  // namespace vorn::game
