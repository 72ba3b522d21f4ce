#include "game/screens/levels/SurvivalLevelCard.h"

#include "engine/core/Core.h"
#include "game/rules/text/GameText.h"
#include "game/screens/levels/SurvivalLevelChooseDialog.h"

namespace vorn::game {

void SurvivalLevelCard::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("id", id);
    v.Field("levelName", levelName);
    v.Field("textLevel", textLevel);
    v.Field("zombieList", zombieList);
    v.Field("levelScenes", levelScenes);
}

void SurvivalLevelCard::SetCompletedLevelNumber(int floors) {
    m_CompletedLevelNumber = std::max(floors, 0);
    if (textLevel)
        textLevel->SetText(GameText::Format(texts::kLevelsFloors, std::to_string(m_CompletedLevelNumber)));
}

void SurvivalLevelCard::OnClick() {
    SurvivalLevelChooseDialog::Show(this);
}

void SurvivalLevelCard::EnterLevel(int floor) {
    Log::Warn("survival: floor " + std::to_string(floor) + " of '" + levelName +
              "' needs the survival level generator, which is not built yet");
}

VORN_REGISTER_COMPONENT(SurvivalLevelCard, "Game::SurvivalLevelCard", [](TypeBuilder<SurvivalLevelCard>& t) {
    t.Method("OnClick", &SurvivalLevelCard::OnClick);
});

}  // namespace vorn::game
