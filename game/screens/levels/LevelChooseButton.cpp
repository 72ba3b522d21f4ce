/*
 * Keeps a floor button's number, lock and highlight in step with its widgets, and passes clicks on
 * to whoever set the callback.
 */
#include "game/screens/levels/LevelChooseButton.h"

#include "engine/core/Core.h"
namespace vorn::game {

void LevelChooseButton::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("textLevel", textLevel);
    v.Field("imageLock", imageLock);
    v.Field("imageHighlight", imageHighlight);
    v.Field("button", button);
}

void LevelChooseButton::Awake() {
    // Added to the widget's handlers, so the click goes through OnClick and its lock test.
    if (button) button->onClick += [this] { OnClick(); };
}

void LevelChooseButton::SetLevel(int value) {
    m_Level = value;
    if (textLevel) textLevel->SetText(std::to_string(value));
}

void LevelChooseButton::SetLocked(bool value) {
    m_Locked = value;
    if (imageLock) imageLock->Owner().SetActive(value);
    if (button) button->SetInteractable(!value);
}

void LevelChooseButton::SetSelected(bool value) {
    m_Selected = value;
    if (imageHighlight) imageHighlight->Owner().SetActive(value);
}

void LevelChooseButton::OnClick() {
    // The lock is tested here too, because OnClick is public and can be called without the widget.
    if (onClick && !m_Locked) onClick(*this);
}

VORN_REGISTER_COMPONENT_PLAIN(LevelChooseButton, "Game::LevelChooseButton");

}  // namespace vorn::game
