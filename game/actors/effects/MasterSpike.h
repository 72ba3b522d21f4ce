#pragma once
// The spike line of the master spike plant's attack: the first spike copies its whole object
// `cloneCount` times, 1, 2, … units to its right with its rotation, so the copies form a line
// across the row. The copies make no copies of their own.
#include "engine/core/Core.h"

namespace vorn::game {

class MasterSpike : public Component {
    VORN_COMPONENT(MasterSpike, Component)
public:
    int cloneCount = 5;

    static constexpr float kSpacing = 1;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
};

}  // namespace vorn::game
