#pragma once
// Opens the game menu, which pauses the battle.
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace vorn::game {

class PauseButton : public Component {
    VORN_COMPONENT(PauseButton, Component)
public:
    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    void OnClick();

private:
    Ref<AudioSource> m_AudioSource;
};

}  // namespace vorn::game
