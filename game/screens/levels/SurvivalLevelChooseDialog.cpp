/*
 * Builds a row of floor buttons for one survival card, tracks the selected floor and enters it on
 * confirmation. OnShow rebuilds the row from the card's floor count and asks for a scroll, which
 * Update carries out once. Clicking a button moves the selection; the enter button sends the
 * selected floor back to the card, which loads the scene.
 */
#include "game/screens/levels/SurvivalLevelChooseDialog.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/rules/text/GameText.h"
#include "game/screens/levels/SurvivalLevelCard.h"

namespace vorn::game {

void SurvivalLevelChooseDialog::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("levelChooseButton", levelChooseButton);
    v.Field("levelButtonContainer", levelButtonContainer);
    v.Field("textTitle", textTitle);
    v.Field("textZombieLevel", textZombieLevel);
    v.Field("levelChooseSound", levelChooseSound);
    v.Field("scrollRect", scrollRect);
}

// Runs again for each card shown, so the buttons of the previous card are destroyed first. A null
// card counts as 0 floors reached with an empty title.
void SurvivalLevelChooseDialog::OnShow(SurvivalLevelCard* const& card) {
    for (const Ref<LevelChooseButton>& old : m_LevelChooseButtons)
        if (LevelChooseButton* b = old.Get()) Destroy(&b->Owner());
    m_LevelChooseButtons.clear();
    m_LevelCard = card;
    int reached = card ? card->completedLevelNumber() : 0;
    const Object* original = levelChooseButton.Get();
    Transform* parent = levelButtonContainer ? &levelButtonContainer->Owner().GetTransform() : nullptr;
    // With 3 floors reached, 23 buttons are made: floors 1 to 3 are open, floor 4 is open and
    // selected, and floors 5 to 23 are locked. Without a template or container the row stays
    // empty, but the selection is still set.
    for (int i = 0; original && parent && i < reached + kFloorsAhead; ++i) {
        Object* copy = Instantiate(*original, parent);
        auto* button = copy ? copy->GetComponent<LevelChooseButton>() : nullptr;
        if (!button) continue;
        // Floors are numbered from 1 while i starts at 0, so i == reached is the first floor not
        // yet reached.
        button->SetLevel(i + 1);
        button->SetLocked(i > reached);
        button->SetSelected(i == reached);
        button->onClick = [this](LevelChooseButton& b) { OnClick_LevelButton(b); };
        m_LevelChooseButtons.emplace_back(button);
    }
    if (textTitle) textTitle->SetText(card ? card->levelName() : std::string());
    // Matches the button selected in the loop, so entering without a click plays the next floor.
    m_SelectedLevel = reached + 1;
    Log::Event("survival.chooser", "course=" + std::to_string(card ? card->id() : -1) + " open=1-" +
                                       std::to_string(m_SelectedLevel) +
                                       " shown=" + std::to_string(m_LevelChooseButtons.size()));
    ShowZombieLevel();
    // Lets the next Update scroll once; after that the player can scroll freely.
    m_Scrolled = false;
}

void SurvivalLevelChooseDialog::Update() {
    // A frame late: the new buttons have their boxes only once the layout ran.
    if (m_Scrolled) return;
    m_Scrolled = true;
    int reached = m_LevelCard ? m_LevelCard->completedLevelNumber() : 0;
    // With 3 floors reached this is 3 / 23, about 0.13; with none it is 0. The divisor is at least
    // kFloorsAhead because the card keeps its count at 0 or more.
    if (scrollRect)
        scrollRect->SetHorizontalNormalizedPosition(float(reached) / float(reached + kFloorsAhead));
}

void SurvivalLevelChooseDialog::ShowZombieLevel() {
    if (textZombieLevel)
        textZombieLevel->SetText(GameText::Format(texts::kHudZombieLevel, std::to_string(m_SelectedLevel)));
}

// Exactly the clicked button ends up highlighted, since the others are cleared in the same pass.
// Locked buttons do not call back, so their clicks leave the selection alone.
void SurvivalLevelChooseDialog::OnClick_LevelButton(LevelChooseButton& button) {
    for (const Ref<LevelChooseButton>& b : m_LevelChooseButtons)
        if (b) b->SetSelected(b.Get() == &button);
    m_SelectedLevel = button.level();
    ShowZombieLevel();
    AudioModule* audio = AudioModule::Current();
    if (!audio || !levelChooseSound.Get()) return;
    Camera* camera = Camera::Main();
    // Played at the main camera's position, or at the origin when there is no camera.
    audio->PlayOneShot(levelChooseSound.Get(), camera ? camera->GetTransform().Position() : Vec3{});
}

void SurvivalLevelChooseDialog::OnClick_EnterLevel() {
    // Does nothing when the dialog was shown without a card.
    if (SurvivalLevelCard* card = m_LevelCard.Get()) card->EnterLevel(m_SelectedLevel);
}

VORN_REGISTER_COMPONENT(SurvivalLevelChooseDialog, "Game::SurvivalLevelChooseDialog",
                        [](TypeBuilder<SurvivalLevelChooseDialog>& t) {
                            t.Method("OnClick_EnterLevel", &SurvivalLevelChooseDialog::OnClick_EnterLevel);
                        });

}  // namespace vorn::game
