#pragma once
// A message with a title; its close button is wired in the scene.
#include <string>

#include "engine/ui/Text.h"
#include "game/screens/BaseDialog.h"

namespace vorn::game {

struct MessageDialogContent {
    std::string title;
    std::string content;
};

class MessageDialog;
using MessageDialogBase = BaseDialog<MessageDialog, MessageDialogContent>;

class MessageDialog : public MessageDialogBase {
    VORN_COMPONENT(MessageDialog, MessageDialogBase)
public:
    Ref<Text> textTitle;
    Ref<Text> textContent;

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnShow(const MessageDialogContent& content) override;
};

}  // namespace vorn::game
