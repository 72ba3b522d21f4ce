#include "game/screens/dialogs/InputDialog.h"

#include "game/screens/dialogs/DialogText.h"

namespace vorn::game {

void InputDialog::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("textTitle", textTitle);
    v.Field("textContent", textContent);
    v.Field("inputField", inputField);
    v.Field("btnCancel", btnCancel);
}

void InputDialog::OnShow(const InputDialogContent& content) {
    ++m_ShowCount;
    SetDialogText(textTitle, content.title);
    SetDialogText(textContent, content.content);
    if (inputField) inputField->SetText(content.text);
    onOkButtonClick = content.onOkButtonClick;
    if (btnCancel) btnCancel->Owner().SetActive(content.cancelable);
}

void InputDialog::OnClick_Ok() {
    if (!inputField) return;
    std::string text = inputField->GetText();
    if (text.empty()) return;
    uint64_t showing = m_ShowCount;
    // A copy: asking again from the action replaces the dialog's own.
    if (auto call = onOkButtonClick) call(text);
    // An action that asked again (the name was taken) keeps its new question on screen.
    if (m_ShowCount == showing) Hide();
}

VORN_REGISTER_COMPONENT(InputDialog, "Game::InputDialog", [](TypeBuilder<InputDialog>& t) {
    t.Method("OnClick_Ok", &InputDialog::OnClick_Ok);
});

}  // namespace vorn::game
