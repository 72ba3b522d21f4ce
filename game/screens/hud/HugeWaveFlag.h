#pragma once
// One flag on the flag meter; raising it lifts its head to the top of its pole.
#include "engine/ui/RectTransform.h"

namespace vorn::game {

class HugeWaveFlag : public Component {
    VORN_COMPONENT(HugeWaveFlag, Component)
public:
    Ref<RectTransform> head;

    void VisitFields(FieldVisitor& v) override;

    bool rised() const;
    void Rise();
};

}  // namespace vorn::game
