#pragma once
// Drives the wave of its sprite's own material every frame from three designer values (water
// plants and flags sway; an animator may move the values). The wave is read along x: length is
// the wavelength, amplitude the height, offset the phase in wavelengths.
#include "engine/core/Core.h"

namespace vorn {
class SpriteRenderer;
}

namespace vorn::game {

class SpriteWaveEffect : public Component {
    VORN_COMPONENT(SpriteWaveEffect, Component)
public:
    Vec2 length{0.1f, 0.1f};
    Vec2 amplitude{0.1f, 0.1f};
    Vec2 offset{0, 0};

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

private:
    Ref<SpriteRenderer> m_Sprite;
};

}  // namespace vorn::game
