#pragma once
// The scene after a won adventure level that awards something: the awarded plant standing in
// its display box, or the talent point; next level and back to the adventure row.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/BaseWidget.h"
#include "game/screens/DisplayBox.h"

namespace vorn::game {

class AwardScreen : public BaseWidget<AwardScreen> {
    VORN_COMPONENT(AwardScreen, BaseWidget<AwardScreen>)
public:
    Ref<Image> imageTalentPoint;
    Ref<Text> textTitle;
    Ref<Text> textName;
    Ref<Text> textDescription;
    Ref<Button> buttonNextLevel;
    Ref<DisplayBox> displayBox;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    // The copy only shows: its behaviour and equipment stay still, its clip plays the preview.
    static void OnDisplay_Plant(Object& copy, DisplayBox& box);
    void OnClick_NextLevel();
    void OnClick_Back();
    void OnClick_Close();
};

}  // namespace vorn::game
