/*
 * Copies three wave settings into the material of the sprite renderer found in Awake. Update
 * writes them each frame, so a change to a field shows without any call; without a renderer it
 * does nothing.
 */
#include "game/actors/effects/SpriteWaveEffect.h"

#include "engine/render/SpriteRenderer.h"

namespace vorn::game {

namespace {
// Both components go into the property; the sprite pass reads the first.
Color AsProperty(Vec2 v) {
    // The property is set as a color, so x and y travel as its first two channels and the rest
    // stay 0.
    return {v.x, v.y, 0, 0};
}
}  // namespace

void SpriteWaveEffect::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("length", length);
    v.Field("amplitude", amplitude);
    v.Field("offset", offset);
}

void SpriteWaveEffect::Awake() {
    m_Sprite = GetComponent<SpriteRenderer>();
    if (!m_Sprite) Log::Warn("SpriteWaveEffect on '" + Owner().Name() + "' has no sprite renderer");
}

void SpriteWaveEffect::Update() {
    SpriteRenderer* sprite = m_Sprite.Get();
    if (!sprite) return;
    Material& material = sprite->GetMaterial();
    material.SetColor("_Length", AsProperty(length));
    material.SetColor("_Amplitude", AsProperty(amplitude));
    material.SetColor("_Offset", AsProperty(offset));
}

VORN_REGISTER_COMPONENT_PLAIN(SpriteWaveEffect, "Game::SpriteWaveEffect");

}  // namespace vorn::game
