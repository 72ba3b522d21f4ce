#pragma once
// A grow-in: the object appears at half its scale and grows to full size (a sun popping out of
// its producer), then the component removes itself.
#include "engine/core/Core.h"

namespace vorn::game {

class ScaleAnimation : public Component {
    VORN_COMPONENT(ScaleAnimation, Component)
public:
    float maxScale = 1;
    float growSpeed = 1;  // scale factor gained per second

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    float CurrentScale() const { return m_currentScale; }
    // Grows from `scale` instead of half size (a sun shaken out of a zombie grows from nothing).
    void StartFrom(float scale, float speed);

private:
    void Show();

    Vec3 m_InitialScale{1, 1, 1};
    float m_currentScale = 0.5f;
};

}  // namespace vorn::game
