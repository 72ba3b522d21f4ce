#pragma once
// The sound part of the engine demo: a looping music track, a click on a timer, and a global
// pause in the middle during which only sounds marked to play while paused are heard.
#include "engine/core/Core.h"

namespace vorn::demo {

class SoundBoard : public Component {
    VORN_COMPONENT(SoundBoard, Component)
public:
    float clickInterval = 1.5f;
    float pauseAt = 4;
    float resumeAt = 6.5f;
    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Action_Click();
    void Action_PauseAudio();
    void Action_ResumeAudio();
};

// Adds the music and the sound board to the scene being built.
void AddAudioDemo();

}  // namespace vorn::demo
