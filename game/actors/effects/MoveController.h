#pragma once
// A straight motion for a set time (coins fanning out of a zombie), then a callback with the
// object; the component then removes itself and the object stays where it stopped.
#include <functional>

#include "engine/core/Core.h"

namespace vorn::game {

class MoveController : public Component {
    VORN_COMPONENT(MoveController, Component)
public:
    Vec3 velicity;
    float moveTime = 0;
    // Set by code; called once when the time is up.
    std::function<void(Object&)> afterMove;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;
};

}  // namespace vorn::game
