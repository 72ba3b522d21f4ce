/*
 * Joins the given lines with line breaks, so several notices share one message dialog; an empty
 * list shows none.
 */
#include "game/screens/main/ProfileMessages.h"

#include "engine/core/Core.h"
#include "game/rules/text/GameText.h"
#include "game/screens/dialogs/MessageDialog.h"

namespace vorn::game {

void ShowProfileMessages(const std::vector<std::string>& messages) {
    if (messages.empty()) return;
    std::string text;
    for (const std::string& line : messages) text += (text.empty() ? "" : "\n") + line;
    MessageDialog::Show({GameText::Get(texts::kMainHint), text});
}

}  // namespace vorn::game
