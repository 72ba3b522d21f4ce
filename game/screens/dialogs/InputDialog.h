#pragma once
// Asks for one line of text (a profile name). OK with an empty entry does nothing; the cancel
// button, shown only for a cancelable question, closes the dialog without running the action.
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/screens/BaseDialog.h"

namespace vorn::game {

struct InputDialogContent {
    std::string title;
    std::string content;
    std::string text;
    std::function<void(const std::string&)> onOkButtonClick;
    bool cancelable = false;
};

class InputDialog;
using InputDialogBase = BaseDialog<InputDialog, InputDialogContent>;

class InputDialog : public InputDialogBase {
    VORN_COMPONENT(InputDialog, InputDialogBase)
public:
    Ref<Text> textTitle;
    Ref<Text> textContent;
    Ref<InputField> inputField;
    Ref<Button> btnCancel;
    std::function<void(const std::string&)> onOkButtonClick;

    void VisitFields(FieldVisitor& v) override;

    void OnClick_Ok();

protected:
    void OnShow(const InputDialogContent& content) override;

private:
    uint64_t m_ShowCount = 0;
};

}  // namespace vorn::game
