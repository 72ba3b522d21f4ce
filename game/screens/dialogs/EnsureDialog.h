#pragma once
// The confirmation question: a title, a text and two buttons with their actions. The dialog
// hides before an action runs, so the action may ask the next question in the same dialog.
#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "game/battle/QuestionView.h"
#include "game/rules/text/GameText.h"
#include "game/screens/BaseDialog.h"

namespace vorn::game {

struct EnsureDialogContent {
    std::string title;
    std::string content;
    std::string positiveText = GameText::Get(texts::kDialogOk);
    std::string negativeText = GameText::Get(texts::kDialogCancel);
    std::function<void()> onPositiveClick;
    std::function<void()> onNegativeClick;
};

class EnsureDialog;
using EnsureDialogBase = BaseDialog<EnsureDialog, EnsureDialogContent>;

// It is also the battle's question view, with the default answers.
class EnsureDialog : public EnsureDialogBase, public QuestionView {
    VORN_COMPONENT(EnsureDialog, EnsureDialogBase)
public:
    Ref<Text> textTitle;
    Ref<Text> textContent;
    Ref<Text> textPositive;
    Ref<Text> textNegative;

    void VisitFields(FieldVisitor& v) override;
    void OnCreated() override;
    void Ask(const std::string& title, const std::string& question, std::function<void()> onYes) override;

    void OnClick_Positive();
    void OnClick_Negative();

protected:
    void OnShow(const EnsureDialogContent& content) override;

private:
    void Answer(std::function<void()>& action);
    std::function<void()> m_OnPositiveClick;
    std::function<void()> m_OnNegativeClick;
};

}  // namespace vorn::game
