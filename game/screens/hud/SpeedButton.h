#pragma once
// Doubles the game speed and back; the battle controller keeps the choice, so pauses hand it
// back. Its picture shows the speed that a click gives.
#include "engine/audio/AudioSource.h"
#include "engine/render/PictureRef.h"
#include "engine/ui/Image.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class SpeedButton : public BaseWidget<SpeedButton> {
    VORN_COMPONENT(SpeedButton, BaseWidget<SpeedButton>)
public:
    Ref<Image> imageIco;
    PictureRef sprite1x;  // shown at normal speed
    PictureRef sprite2x;  // shown at double speed
    Ref<AudioSource> audioSource;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    void OnClick();
};

}  // namespace vorn::game
