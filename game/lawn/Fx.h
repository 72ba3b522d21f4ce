#pragma once
// A short-lived effect (a spark, a puff, a splash): drawn on its row's effect layer and gone
// after `duration` seconds of game time.
#include "engine/core/Component.h"

namespace vorn::game {

class Fx : public Component {
    VORN_COMPONENT(Fx, Component)
public:
    float duration = 5;
    bool notSort = false;  // keep the template's drawing layer
    int fixedRow = -1;     // the row to draw in; −1 takes the row of the effect's height

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    bool m_Gone = false;
};

}  // namespace vorn::game
