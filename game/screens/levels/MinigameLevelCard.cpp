/*
 * Holds the state of a level card and answers its click. A screen pushes completed, locked and
 * hidden flags in, each setter updates the images it concerns, and the click then either explains
 * itself in a dialog or enters the level.
 */
#include "game/screens/levels/MinigameLevelCard.h"

#include "engine/core/Core.h"
#include "game/rules/text/GameText.h"
#include "game/screens/dialogs/MessageDialog.h"
#include "game/screens/levels/LevelEntry.h"

namespace vorn::game {

void MinigameLevelCard::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("level", level);
    v.Field("trophyImage", trophyImage);
    v.Field("lockImage", lockImage);
    v.Field("thumbnailImage", thumbnailImage);
    v.Field("borderImage", borderImage);
    v.Field("lockText", lockText);
}

void MinigameLevelCard::SetCompleted(bool value) {
    m_Completed = value;
    if (trophyImage) trophyImage->Owner().SetActive(value);
}

// Besides the lock image, the thumbnail is tinted to half brightness; unlocking restores white,
// the untinted picture.
void MinigameLevelCard::SetLocked(bool value) {
    m_Locked = value;
    if (lockImage) lockImage->Owner().SetActive(value);
    if (thumbnailImage) thumbnailImage->SetColor(value ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White());
}

// Switches the border and thumbnail objects only; the trophy and lock objects follow their own
// setters.
void MinigameLevelCard::SetHided(bool value) {
    m_Hided = value;
    if (borderImage) borderImage->Owner().SetActive(!value);
    if (thumbnailImage) thumbnailImage->Owner().SetActive(!value);
}

void MinigameLevelCard::OnClick_EnterLevel() {
    // The lock is tested before the level record, so a locked card without a level still gives its
    // lock reason. Whoever locks the card should set lockText as well.
    if (m_Locked) {
        MessageDialog::Show({GameText::Get(texts::kMainHint), lockText});
        return;
    }
    if (LevelAsset* record = level.Get())
        EnterLevel(*record);
    else
        MessageDialog::Show({GameText::Get(texts::kMainHint), GameText::Get(texts::kLevelsComingSoon)});
}

VORN_REGISTER_COMPONENT(MinigameLevelCard, "Game::MinigameLevelCard", [](TypeBuilder<MinigameLevelCard>& t) {
    t.Method("OnClick_EnterLevel", &MinigameLevelCard::OnClick_EnterLevel);
});

}  // namespace vorn::game
