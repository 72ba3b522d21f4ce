#pragma once
// The floor chooser of a survival course: the floors reached and the next are open, nineteen
// more show locked; the next floor starts chosen, and the row scrolls to it once it shows.
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "engine/scene/AssetRefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/screens/BaseDialog.h"
#include "game/screens/levels/LevelChooseButton.h"

namespace vorn::game {

class SurvivalLevelCard;
class SurvivalLevelChooseDialog;
using SurvivalLevelChooseDialogBase = BaseDialog<SurvivalLevelChooseDialog, SurvivalLevelCard*>;

class SurvivalLevelChooseDialog : public SurvivalLevelChooseDialogBase {
    VORN_COMPONENT(SurvivalLevelChooseDialog, SurvivalLevelChooseDialogBase)
public:
    // Floors shown locked beyond the next open one, plus that one.
    static constexpr int kFloorsAhead = 20;

    TemplateRef levelChooseButton;
    Ref<RectTransform> levelButtonContainer;
    Ref<Text> textTitle;
    Ref<Text> textZombieLevel;
    AudioClipRef levelChooseSound;
    Ref<ScrollView> scrollRect;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    void OnClick_LevelButton(LevelChooseButton& button);
    void OnClick_EnterLevel();

    int SelectedLevel() const { return m_SelectedLevel; }
    const std::vector<Ref<LevelChooseButton>>& Buttons() const { return m_LevelChooseButtons; }

protected:
    void OnShow(SurvivalLevelCard* const& card) override;

private:
    void ShowZombieLevel();

    std::vector<Ref<LevelChooseButton>> m_LevelChooseButtons;
    int m_SelectedLevel = 1;
    Ref<SurvivalLevelCard> m_LevelCard;
    bool m_Scrolled = true;
};

}  // namespace vorn::game
