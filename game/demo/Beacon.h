#pragma once
// Engine demo: fires its designer-wired callback list every `interval` seconds of game time,
// standing in for a button until the interface controls exist.
#include "engine/core/Core.h"
#include "engine/scene/CallbackList.h"

namespace vorn::demo {

class Beacon : public Component {
    VORN_COMPONENT(Beacon, Component)
public:
    float interval = 3;
    CallbackList onFire;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Action_Fire();
};

}  // namespace vorn::demo
