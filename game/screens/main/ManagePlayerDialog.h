#pragma once
// The profile dialog of the main screen: lists the profiles (the current one first), creates,
// renames, deletes and selects them. Deleting the last profile asks for a new name at once and
// cannot be cancelled. With more names than buttons the list scrolls a name at a time.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/BaseDialog.h"

namespace vorn::game {

class ManagePlayerDialog;
using ManagePlayerDialogBase = BaseDialog<ManagePlayerDialog, NoContent>;

class ManagePlayerDialog : public ManagePlayerDialogBase {
    VORN_COMPONENT(ManagePlayerDialog, ManagePlayerDialogBase)
public:
    Ref<RectTransform> playerList;          // its children are the profile buttons
    Ref<RectTransform> createPlayerButton;  // follows the last name shown
    Color defaultColor = Color::White();
    Color selectedColor{0.55f, 0.85f, 0.4f, 1};
    float rowHeight = 50;  // how far the create button moves down per name shown
    Ref<Object> scrollUp;
    Ref<Object> scrollDown;

    void VisitFields(FieldVisitor& v) override;

    void FindPlayerButtons();
    void RefreshPlayerList();
    void SetButtonColor();
    void OnClick_CreateNewPlayer();
    void Action_CreatePlayer(const std::string& name);
    void OnClick_Rename();
    void Action_RenamePlayer(const std::string& newName);
    void OnClick_Delete();
    void Action_EnsureDelete();
    void OnClick_Ok();
    void OnClick_ScrollUp();
    void OnClick_ScrollDown();

    const std::vector<std::string>& PlayerNames() const { return m_PlayerNames; }
    // The name of the selected button, empty when none is.
    const std::string& SelectedName() const { return m_SelectedName; }
    int FirstShown() const { return m_FirstShown; }

protected:
    void OnShow(const NoContent& content) override;

private:
    void Select(int buttonIndex);
    void ShowNames();
    void AskForName(bool cancelable);
    void ShowExists(const std::string& name);

    std::vector<Ref<Button>> m_PlayerButtons;
    bool m_ButtonsFound = false;
    std::string m_SelectedName;
    std::vector<std::string> m_PlayerNames;
    int m_FirstShown = 0;  // the name on the first button
    Vec2 m_CreateOrigin;
};

}  // namespace vorn::game
