#pragma once
// The sun: the battle's sun counter, and the pickup's price.
#include "engine/core/Core.h"

namespace vorn::game {

class Sun : public Component {
    VORN_COMPONENT(Sun, Component)
public:
    static constexpr int kInitialValue = 100;

    // The battle's counter (its BattleContext); never negative, 100 with no battle running.
    static int Value();
    static void SetValue(int value);

    int price = 25;  // what the pickup adds when it arrives

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace vorn::game
