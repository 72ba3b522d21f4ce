#pragma once
// The shipped screens loaded from content with an empty data folder, as a first start of the
// game finds them; helpers read the dialogs that are on screen.
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/screens/dialogs/InputDialog.h"
#include "game/screens/dialogs/MessageDialog.h"
#include "support/TempDataFolder.h"

namespace vorn::game::test {

class ScreenSceneTest : public vorn::testing::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        TempDataFolder::TearDown();
    }
    void Load(const std::string& scene) {
        ASSERT_TRUE(Run().LoadSceneNow(scene, false)) << scene;
        Run().StepFrames(2);
    }
    // Types a name into the input dialog on screen and presses its OK button.
    static void Answer(const std::string& name) {
        InputDialog* input = InputDialog::Current();
        ASSERT_TRUE(input && InputDialog::IsEnabled());
        input->inputField->SetText(name);
        input->OnClick_Ok();
    }
    static std::string MessageShown() {
        MessageDialog* message = MessageDialog::Current();
        if (!message || !MessageDialog::IsEnabled()) return "";
        return message->textTitle->GetText() + "|" + message->textContent->GetText();
    }
    static void CloseMessage() { MessageDialog::Hide(); }
    static Player& MakeProfile(const std::string& name, int adventureLevel) {
        EXPECT_TRUE(PlayerManager::CreatePlayer(name));
        Player& player = *PlayerManager::CurrentPlayer();
        player.adventureLevel = adventureLevel;
        EXPECT_TRUE(PlayerManager::SaveCurrentPlayer());
        return player;
    }
};

}  // namespace vorn::game::test
