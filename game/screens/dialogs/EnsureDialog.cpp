/*
 * Asks a yes-or-no question and runs the action that belongs to the button pressed. Ask packs its
 * arguments into a content and shows it, OnShow copies texts and actions into the dialog, and both
 * click handlers end in Answer, which empties the stored actions before running one.
 */
#include "game/screens/dialogs/EnsureDialog.h"

#include "game/screens/dialogs/DialogText.h"

namespace vorn::game {

void EnsureDialog::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("textTitle", textTitle);
    v.Field("textContent", textContent);
    v.Field("textPositive", textPositive);
    v.Field("textNegative", textNegative);
}

void EnsureDialog::OnCreated() {
    Super::OnCreated();
    // Registered under the interface, so it is found as QuestionView without naming this class.
    SceneSingleton<QuestionView>::Register(*this);
}

// The button texts keep their defaults and the negative action stays empty, so declining merely
// hides the dialog.
void EnsureDialog::Ask(const std::string& title, const std::string& question, std::function<void()> onYes) {
    EnsureDialogContent content;
    content.title = title;
    content.content = question;
    content.onPositiveClick = std::move(onYes);
    Show(content);
}

void EnsureDialog::OnShow(const EnsureDialogContent& content) {
    SetDialogText(textTitle, content.title);
    SetDialogText(textContent, content.content);
    SetDialogText(textPositive, content.positiveText);
    SetDialogText(textNegative, content.negativeText);
    m_OnPositiveClick = content.onPositiveClick;
    m_OnNegativeClick = content.onNegativeClick;
}

void EnsureDialog::Answer(std::function<void()>& action) {
    // Taken before the action runs: showing the dialog again from it replaces both actions.
    std::function<void()> call = std::move(action);
    // Both are cleared, not just the one taken, and before the call: clearing afterwards would
    // wipe the actions of a follow-up question.
    m_OnPositiveClick = nullptr;
    m_OnNegativeClick = nullptr;
    Hide();
    if (call) call();
}

void EnsureDialog::OnClick_Positive() {
    Answer(m_OnPositiveClick);
}
void EnsureDialog::OnClick_Negative() {
    Answer(m_OnNegativeClick);
}

VORN_REGISTER_COMPONENT(EnsureDialog, "Game::EnsureDialog", [](TypeBuilder<EnsureDialog>& t) {
    t.Method("OnClick_Positive", &EnsureDialog::OnClick_Positive);
    t.Method("OnClick_Negative", &EnsureDialog::OnClick_Negative);
});

}  // namespace vorn::game
