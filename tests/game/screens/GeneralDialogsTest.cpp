/*
 * Checks the question dialog and the text input dialog on a test canvas. Dialogs are created
 * hidden, their labels and fields are wired by hand, and the static Show fills and opens them.
 * Answers arrive through callbacks that append to a list, so a test sees which action ran and in
 * what order. Both tests also open the same dialog again from inside its own answer, which must
 * leave the new question on screen.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/screens/dialogs/EnsureDialog.h"
#include "game/screens/dialogs/InputDialog.h"
#include "support/UiFixture.h"

namespace vorn::game {
namespace {

class GeneralDialogsTest : public test::UiTest {
protected:
    // A hidden dialog box on the canvas, as dialogs sit in scenes.
    template <class T>
    T* Dialog(const char* name) {
        auto* box = Box(name, {0, 0}, {800, 500});
        box->Owner().SetActive(false);
        return box->Owner().template AddComponent<T>();
    }
    // The label is a child of the dialog's box, so it is hidden and shown together with it.
    Text* Label(const char* name, Object& dialog, Vec2 at = {0, 0}) {
        return Box<Text>(name, at, {600, 80}, &dialog);
    }
};

TEST_F(GeneralDialogsTest, AnsweringTheFirstQuestionAsksTheSecondInTheSameDialog) {
    auto* dialog = Dialog<EnsureDialog>("Ensure");
    dialog->textTitle = Label("Title", dialog->Owner(), {0, 180});
    dialog->textContent = Label("Content", dialog->Owner());
    dialog->textPositive = Label("Yes", dialog->Owner(), {-200, -180});
    dialog->textNegative = Label("No", dialog->Owner(), {200, -180});
    // The button shares the object of the Yes label, so the click aimed at {-200, -180} below
    // lands on it.
    auto* yes = dialog->textPositive->Owner().AddComponent<Button>();
    yes->onClick += [dialog] { dialog->OnClick_Positive(); };
    // Brings the layout up to date before a click is aimed by position.
    ui->LayoutAll();

    std::vector<std::string> answers;
    // The action calls Show while the first answer is still being handled. Closing therefore must
    // not come after the action, or it would hide the second question. No action is given for "no"
    // here.
    EnsureDialog::Show({"提示", "还有阳光没有用完，确定开始吗？", "开始", "再想想", [&] {
                            answers.push_back("first yes");
                            EnsureDialog::Show({"提示", "没有选择任何植物，确定吗？", "确定", "取消",
                                                [&] { answers.push_back("second yes"); },
                                                [&] { answers.push_back("second no"); }});
                        }});
    EXPECT_EQ(dialog->textPositive->GetText(), "开始");
    EXPECT_EQ(dialog->textNegative->GetText(), "再想想");

    Click({-200, -180});
    EXPECT_EQ(answers, (std::vector<std::string>{"first yes"}));
    EXPECT_TRUE(EnsureDialog::IsEnabled()) << "the second question is on screen";
    EXPECT_EQ(dialog->textContent->GetText(), "没有选择任何植物，确定吗？");
    // The count is 1 and not 2: asking again in the same dialog does not add a second block.
    EXPECT_EQ(DialogBlocking::ShowingCount(), 1u);

    // Calls the handler directly; just the first answer goes through a real click.
    dialog->OnClick_Negative();
    EXPECT_EQ(answers, (std::vector<std::string>{"first yes", "second no"}));
    EXPECT_FALSE(EnsureDialog::IsEnabled());
    EXPECT_EQ(DialogBlocking::ShowingCount(), 0u);

    // The default button texts, and an answer without an action only closes the dialog.
    EnsureDialog::Show({"提示", "确定吗？"});
    EXPECT_EQ(dialog->textPositive->GetText(), "确定");
    EXPECT_EQ(dialog->textNegative->GetText(), "取消");
    dialog->OnClick_Positive();
    EXPECT_FALSE(EnsureDialog::IsEnabled());
    // Still two answers, so the actions of the earlier question were not left behind for this one.
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(GeneralDialogsTest, TheInputDialogRefusesEmptyTextAndShowsCancelOnlyWhenAsked) {
    auto* dialog = Dialog<InputDialog>("Input");
    dialog->textTitle = Label("Title", dialog->Owner());
    auto* field = Box<InputField>("Field", {0, 0}, {500, 80}, &dialog->Owner());
    dialog->inputField = field;
    dialog->btnCancel = Box<Button>("Cancel", {200, -180}, {200, 80}, &dialog->Owner());

    std::vector<std::string> names;
    // The values are the title, the prompt, the starting text and the action. The last one, which
    // asks for a cancel button, is left out and so counts as no.
    InputDialog::Show(
        {"新用户", "请输入你的名字：", "", [&](const std::string& name) { names.push_back(name); }});
    EXPECT_FALSE(dialog->btnCancel->Owner().ActiveSelf());
    // With an empty field the action does not run and the dialog stays open.
    dialog->OnClick_Ok();
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(InputDialog::IsEnabled());

    field->SetText("小明");
    dialog->OnClick_Ok();
    EXPECT_EQ(names, (std::vector<std::string>{"小明"}));
    EXPECT_FALSE(InputDialog::IsEnabled());

    // Asking again from the action (the name was taken) keeps the new question on screen.
    InputDialog::Show({"重命名", "", "小红",
                       [&](const std::string& name) {
                           names.push_back(name);
                           // Opens the dialog again from inside its own action, with the refused
                           // name as the starting text and no action of its own.
                           InputDialog::Show({"重命名", "这个名字已经有了", name, {}, true});
                       },
                       true});
    EXPECT_EQ(field->GetText(), "小红");
    EXPECT_TRUE(dialog->btnCancel->Owner().ActiveSelf());
    dialog->OnClick_Ok();
    EXPECT_EQ(names.back(), "小红");
    // Still open after the answer, because the action asked again; closing after the action would
    // have hidden the new question.
    EXPECT_TRUE(InputDialog::IsEnabled());
    EXPECT_EQ(dialog->textTitle->GetText(), "重命名");
}

}  // namespace
}  // namespace vorn::game
