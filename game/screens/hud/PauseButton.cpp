/*
 * Opens the game menu on a click and plays the button's sound.
 */
#include "game/screens/hud/PauseButton.h"

#include "game/screens/dialogs/MenuDialog.h"

namespace vorn::game {

void PauseButton::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("m_AudioSource", m_AudioSource);
}

void PauseButton::Start() {
    // OnClick plays the sound after opening the menu, so it has to be heard even if the menu has
    // paused the audio.
    if (m_AudioSource) m_AudioSource->SetPlaysWhilePaused(true);
}

void PauseButton::OnClick() {
    MenuDialog::Show();
    Log::Event("hud.menu");
    if (m_AudioSource) m_AudioSource->Play();
}

VORN_REGISTER_COMPONENT(PauseButton, "Game::PauseButton",
                        [](TypeBuilder<PauseButton>& t) { t.Method("OnClick", &PauseButton::OnClick); });

}  // namespace vorn::game
