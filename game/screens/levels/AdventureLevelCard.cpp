/*
 * Paints one level card and opens its level. Awake records the border's colour, which SetUnlocked
 * later gives back, so Awake has to run before the first SetUnlocked for the scene's own colour to
 * be kept. SetPassed changes only the award, independently of the lock.
 */
#include "game/screens/levels/AdventureLevelCard.h"

#include "engine/core/Core.h"
#include "game/screens/levels/LevelEntry.h"

namespace vorn::game {

namespace {
constexpr Color kLockedGrey{0.5f, 0.5f, 0.5f, 1};

void Tint(const Ref<Image>& image, Color color) {
    if (image) image->SetColor(color);
}
}  // namespace

void AdventureLevelCard::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("imageBorder", imageBorder);
    v.Field("imageHeader", imageHeader);
    v.Field("imageGround", imageGround);
    v.Field("imageAward", imageAward);
    v.Field("imageLock", imageLock);
    v.Field("buttonEnter", buttonEnter);
    v.Field("comingSoon", comingSoon);
    v.Field("level", level);
}

void AdventureLevelCard::Awake() {
    // This one colour is used for the header and ground as well when the card is unlocked.
    if (imageBorder) m_InitialColor = imageBorder->GetColor();
    if (comingSoon) comingSoon->SetActive(!HasLevel());
}

void AdventureLevelCard::SetUnlocked(bool value) {
    // A card without a level turns true into false here, so it gets the grey tint, the lock and a
    // dead button.
    m_Unlocked = value && HasLevel();
    Color color = m_Unlocked ? m_InitialColor : kLockedGrey;
    Tint(imageBorder, color);
    Tint(imageHeader, color);
    Tint(imageGround, color);
    if (buttonEnter) buttonEnter->SetInteractable(m_Unlocked);
    if (imageLock) imageLock->Owner().SetActive(!m_Unlocked);
}

void AdventureLevelCard::SetPassed(bool value) {
    m_Passed = value;
    Tint(imageAward, value ? Color::White() : Color{0, 0, 0, 1});
}

void AdventureLevelCard::OnClick_EnterLevel() {
    // m_Unlocked starts as true, so before the first SetUnlocked a card without a level passes
    // this test; the record check that follows stops it.
    if (!m_Unlocked) return;
    if (LevelAsset* record = level.Get()) EnterLevel(*record);
}

VORN_REGISTER_COMPONENT(AdventureLevelCard, "Game::AdventureLevelCard",
                        [](TypeBuilder<AdventureLevelCard>& t) {
                            t.Method("OnClick_EnterLevel", &AdventureLevelCard::OnClick_EnterLevel);
                        });

}  // namespace vorn::game
