/*
 * Shows profile names on a fixed row of buttons and turns clicks into PlayerManager calls. Two
 * members decide what is drawn: m_FirstShown maps button i to name m_FirstShown + i, and
 * m_SelectedName is the profile that Rename, Delete and Ok act on. OnShow finds the buttons first,
 * then RefreshPlayerList reloads the names and ShowNames lays them out. Creating, renaming and
 * deleting go through a further dialog, whose callback runs the matching Action_ method.
 */
#include "game/screens/main/ManagePlayerDialog.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/text/GameText.h"
#include "game/screens/dialogs/EnsureDialog.h"
#include "game/screens/dialogs/InputDialog.h"
#include "game/screens/dialogs/MessageDialog.h"
#include "game/screens/main/ProfileMessages.h"

namespace vorn::game {

void ManagePlayerDialog::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("playerList", playerList);
    v.Field("createPlayerButton", createPlayerButton);
    v.Field("defaultColor", defaultColor);
    v.Field("selectedColor", selectedColor);
    // A negative height would move the create button up as names are added, not down.
    v.Field("rowHeight", rowHeight, {.nonNegative = true});
    v.Field("scrollUp", scrollUp);
    v.Field("scrollDown", scrollDown);
}

void ManagePlayerDialog::OnShow(const NoContent&) {
    // Must come before the refresh, since ShowNames fills only the buttons held in
    // m_PlayerButtons.
    FindPlayerButtons();
    m_FirstShown = 0;
    RefreshPlayerList();
}

void ManagePlayerDialog::FindPlayerButtons() {
    // The search succeeds once: a second pass would add another click handler to each button and
    // list it twice. With no playerList the flag stays false, so the next show tries again.
    if (m_ButtonsFound || !playerList) return;
    m_ButtonsFound = true;
    // Taken before ShowNames first moves the button. Later offsets start from this origin, so they
    // do not add up from one refresh to the next.
    if (createPlayerButton) m_CreateOrigin = createPlayerButton->AnchoredPosition();
    Transform& list = playerList->Owner().GetTransform();
    for (int i = 0; i < list.ChildCount(); ++i) {
        auto* button = list.GetChild(i)->Owner().GetComponent<Button>();
        if (!button) continue;
        // Counts buttons, not children: if child 0 has no Button, child 1 gets index 0, which is
        // its place in m_PlayerButtons.
        int index = static_cast<int>(m_PlayerButtons.size());
        button->onClick += [this, index] { Select(index); };
        m_PlayerButtons.emplace_back(button);
    }
}

void ManagePlayerDialog::RefreshPlayerList() {
    m_PlayerNames = PlayerManager::PlayerNames();
    const Player* current = PlayerManager::CurrentPlayer();
    // Every refresh moves the selection to the current profile, or to none without one. A caller
    // that wants another selection must set it afterwards.
    m_SelectedName = current ? current->name : std::string();
    ShowNames();
}

void ManagePlayerDialog::ShowNames() {
    int buttons = static_cast<int>(m_PlayerButtons.size());
    int names = static_cast<int>(m_PlayerNames.size());
    // With 8 names on 5 buttons the first name shown ranges from 0 to 3; with 5 names or fewer
    // only 0 is left. This also pulls the window back when a deletion shortens the list.
    m_FirstShown = std::clamp(m_FirstShown, 0, std::max(0, names - buttons));
    int shown = 0;
    for (int i = 0; i < buttons; ++i) {
        Button* button = m_PlayerButtons[i].Get();
        if (!button) continue;
        int name = m_FirstShown + i;
        bool used = name < names;
        button->Owner().SetActive(used);
        if (!used) continue;
        ++shown;
        if (auto* label = button->Owner().GetComponentInChildren<Text>(true))
            label->SetText(m_PlayerNames[name]);
    }
    // The offset is counted from the stored origin: with rowHeight 50 and 3 names shown, y is 150
    // less than at the start.
    if (createPlayerButton)
        createPlayerButton->SetAnchoredPosition(
            {m_CreateOrigin.x, m_CreateOrigin.y - rowHeight * float(shown)});
    if (scrollUp) scrollUp->SetActive(names > buttons);
    if (scrollDown) scrollDown->SetActive(names > buttons);
    // Scrolling puts other names on the same buttons, so the highlight has to be worked out again.
    SetButtonColor();
}

// Compares names rather than button indices, so the highlight follows the profile while the list
// scrolls and vanishes when its name leaves the window.
void ManagePlayerDialog::SetButtonColor() {
    for (size_t i = 0; i < m_PlayerButtons.size(); ++i) {
        Button* button = m_PlayerButtons[i].Get();
        if (!button) continue;
        size_t name = size_t(m_FirstShown) + i;
        bool selected = name < m_PlayerNames.size() && m_PlayerNames[name] == m_SelectedName;
        button->SetNormalColor(selected ? selectedColor : defaultColor);
    }
}

// Only marks a profile; it becomes the current one in OnClick_Ok. With m_FirstShown 2, button 1
// selects m_PlayerNames[3].
void ManagePlayerDialog::Select(int buttonIndex) {
    size_t name = size_t(m_FirstShown) + size_t(buttonIndex);
    if (name >= m_PlayerNames.size()) return;
    m_SelectedName = m_PlayerNames[name];
    SetButtonColor();
}

// Steps without a bounds check because ShowNames clamps: from 0 it goes to -1 and is set back to
// 0.
void ManagePlayerDialog::OnClick_ScrollUp() {
    --m_FirstShown;
    ShowNames();
}

void ManagePlayerDialog::OnClick_ScrollDown() {
    ++m_FirstShown;
    ShowNames();
}

void ManagePlayerDialog::AskForName(bool cancelable) {
    InputDialog::Show({GameText::Get(texts::kMainNewUser), GameText::Get(texts::kMainEnterName), "",
                       [this](const std::string& name) { Action_CreatePlayer(name); }, cancelable});
}

void ManagePlayerDialog::ShowExists(const std::string& name) {
    MessageDialog::Show({GameText::Get(texts::kMainExistsTitle), GameText::Format(texts::kMainExists, name)});
}

void ManagePlayerDialog::OnClick_CreateNewPlayer() {
    AskForName(true);
}

// A taken or refused name leads back to AskForName when there is no current profile, and its
// callback enters this method again.
void ManagePlayerDialog::Action_CreatePlayer(const std::string& name) {
    if (PlayerManager::ContainPlayer(name)) {
        ShowExists(name);
    } else {
        ProfileResult result = PlayerManager::CreatePlayer(name);
        if (!result.message.empty()) ShowProfileMessages({result.message});
        if (result) {
            // The list is not refreshed here, as the next OnShow reloads it.
            Hide();
            return;
        }
    }
    // Without any profile the question stays until one is made.
    if (!PlayerManager::CurrentPlayer()) AskForName(false);
}

void ManagePlayerDialog::OnClick_Rename() {
    if (m_SelectedName.empty()) return;
    InputDialog::Show({GameText::Get(texts::kMainRenameUser), GameText::Get(texts::kMainEnterName),
                       m_SelectedName, [this](const std::string& name) { Action_RenamePlayer(name); }, true});
}

void ManagePlayerDialog::Action_RenamePlayer(const std::string& newName) {
    if (PlayerManager::ContainPlayer(newName)) {
        ShowExists(newName);
        return;
    }
    ProfileResult result = PlayerManager::RenamePlayer(m_SelectedName, newName);
    if (!result.message.empty()) ShowProfileMessages({result.message});
    // The refresh selects the current profile, so the new name is set after it, and the colors are
    // redone because ShowNames painted them for the other selection. When the rename fails, the
    // current profile stays selected.
    RefreshPlayerList();
    if (result) m_SelectedName = newName;
    SetButtonColor();
}

void ManagePlayerDialog::OnClick_Delete() {
    if (m_SelectedName.empty()) return;
    EnsureDialog::Show({.title = GameText::Get(texts::kMainDeleteTitle),
                        .content = GameText::Format(texts::kMainDelete, m_SelectedName),
                        .onPositiveClick = [this] { Action_EnsureDelete(); }});
}

// Deletes the profile that is selected when the question is answered; the refresh then moves the
// selection off the deleted name.
void ManagePlayerDialog::Action_EnsureDelete() {
    ProfileResult result = PlayerManager::DeletePlayer(m_SelectedName);
    if (!result.message.empty()) ShowProfileMessages({result.message});
    RefreshPlayerList();
    if (!PlayerManager::CurrentPlayer()) AskForName(false);
}

// With nothing selected this only closes the dialog.
void ManagePlayerDialog::OnClick_Ok() {
    if (!m_SelectedName.empty()) {
        ProfileResult result = PlayerManager::SetCurrentPlayerName(m_SelectedName);
        if (!result.message.empty()) ShowProfileMessages({result.message});
        // A profile that cannot be read keeps the dialog open to choose another.
        if (!result) {
            RefreshPlayerList();
            return;
        }
    }
    Hide();
}

VORN_REGISTER_COMPONENT(ManagePlayerDialog, "Game::ManagePlayerDialog",
                        [](TypeBuilder<ManagePlayerDialog>& t) {
                            // Only the click handlers are registered by name; the Action_ methods
                            // are reached through the callbacks given to the dialogs.
                            t.Method("OnClick_CreateNewPlayer", &ManagePlayerDialog::OnClick_CreateNewPlayer);
                            t.Method("OnClick_Rename", &ManagePlayerDialog::OnClick_Rename);
                            t.Method("OnClick_Delete", &ManagePlayerDialog::OnClick_Delete);
                            t.Method("OnClick_Ok", &ManagePlayerDialog::OnClick_Ok);
                            t.Method("OnClick_ScrollUp", &ManagePlayerDialog::OnClick_ScrollUp);
                            t.Method("OnClick_ScrollDown", &ManagePlayerDialog::OnClick_ScrollDown);
                        });

}  // namespace vorn::game
