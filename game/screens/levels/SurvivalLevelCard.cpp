/*
 * Shows a survival course and leads the player into one of its floors. The card fills its name and
 * picture itself, while the floor count is set from outside. A click hands the card to the floor
 * chooser, which later calls back EnterLevel with the chosen floor.
 */
#include "game/screens/levels/SurvivalLevelCard.h"

#include "engine/core/Core.h"
#include "game/rules/text/GameText.h"
#include "game/screens/dialogs/MessageDialog.h"
#include "game/screens/levels/LevelEntry.h"
#include "game/screens/levels/SurvivalLevelChooseDialog.h"

namespace vorn::game {

void SurvivalLevelCard::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("course", course);
    v.Field("textLevel", textLevel);
    v.Field("textName", textName);
    v.Field("imageCard", imageCard);
}

void SurvivalLevelCard::Start() {
    const SurvivalCourse* shown = course.Get();
    if (!shown) return;
    if (textName) textName->SetText(shown->levelName);
    // A course without a picture leaves the sprite the card already has.
    if (imageCard && !shown->cardPicture.Empty()) imageCard->sprite = shown->cardPicture;
}

int SurvivalLevelCard::id() const {
    const SurvivalCourse* c = course.Get();
    return c ? c->id : -1;
}

std::string SurvivalLevelCard::levelName() const {
    const SurvivalCourse* c = course.Get();
    return c ? c->levelName : std::string();
}

void SurvivalLevelCard::SetCompletedLevelNumber(int floors) {
    // Negative counts become 0, so the chooser can use the number for loop bounds and a division
    // without checking it.
    m_CompletedLevelNumber = std::max(floors, 0);
    if (textLevel)
        textLevel->SetText(GameText::Format(texts::kLevelsFloors, std::to_string(m_CompletedLevelNumber)));
}

void SurvivalLevelCard::OnClick() {
    if (!course.Get()) {
        MessageDialog::Show({GameText::Get(texts::kMainHint), GameText::Get(texts::kLevelsComingSoon)});
        return;
    }
    SurvivalLevelChooseDialog::Show(this);
}

void SurvivalLevelCard::EnterLevel(int floor) {
    SurvivalCourse* entered = course.Get();
    if (!entered) return;
    // The course prepares the floor and returns the scene to play it in; an empty name means it
    // refused, and nothing is loaded.
    std::string scene = entered->EnterLevel(floor);
    if (!scene.empty()) LoadScreen(scene);
}

VORN_REGISTER_COMPONENT(SurvivalLevelCard, "Game::SurvivalLevelCard", [](TypeBuilder<SurvivalLevelCard>& t) {
    t.Method("OnClick", &SurvivalLevelCard::OnClick);
});

}  // namespace vorn::game
