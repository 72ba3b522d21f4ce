#include "game/actors/effects/ImageHueRotator.h"

#include <cmath>

#include "engine/ui/Image.h"

namespace vorn::game {

void ImageHueRotator::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("hue", hue);
}

void ImageHueRotator::Awake() {
    Image* image = GetComponent<Image>();
    if (!image) {
        Log::Warn("ImageHueRotator on '" + Owner().Name() + "' has no image");
        return;
    }
    // Its own copy, so images sharing the material keep their colours.
    const Material* shared = image->material.Get();
    m_Material = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>(Shader::Sprite);
    image->material.Set(m_Material);
}

void ImageHueRotator::Update() {
    if (!m_Material) return;
    // Kept within one turn, so a long battle loses no precision.
    hue = std::fmod(hue + Time::DeltaTime() * kDegreesPerSecond, 360.0f);
    m_Material->SetFloat("_Hue", std::floor(hue));
}

VORN_REGISTER_COMPONENT_PLAIN(ImageHueRotator, "Game::ImageHueRotator");

}  // namespace vorn::game
