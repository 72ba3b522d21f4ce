/*
 * Shows a title and a text, each copied from the content into its optional Text when the dialog is
 * shown.
 */
#include "game/screens/dialogs/MessageDialog.h"

#include "game/screens/dialogs/DialogText.h"

namespace vorn::game {

void MessageDialog::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("textTitle", textTitle);
    v.Field("textContent", textContent);
}

void MessageDialog::OnShow(const MessageDialogContent& content) {
    SetDialogText(textTitle, content.title);
    SetDialogText(textContent, content.content);
}

// Registered without methods, as the class adds no click handlers of its own.
VORN_REGISTER_COMPONENT_PLAIN(MessageDialog, "Game::MessageDialog");

}  // namespace vorn::game
