#pragma once
// Turns the hue of a UI image round and round (a rainbow packet frame): the image gets a copy of
// its material when this wakes, and its hue rises by 60 degrees a second, in whole degrees.
#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Material.h"

namespace vorn {
class Image;
}

namespace vorn::game {

class ImageHueRotator : public Component {
    VORN_COMPONENT(ImageHueRotator, Component)
public:
    float hue = 0;  // degrees

    static constexpr float kDegreesPerSecond = 60;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    Material* material() const { return m_Material.get(); }

private:
    std::shared_ptr<Material> m_Material;
};

}  // namespace vorn::game
