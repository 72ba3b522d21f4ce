/*
 * Edits a working copy of the profile's talent tree. PlayerDataToViewer fills viewerTalantTree
 * from the profile, ViewerDataToUI shows it on the nodes and links, and Save writes it back.
 * TalentDialog spends points directly in the working copy and marks it unsaved. That mark has no
 * field of its own: it is the interactable state of the save button, which OnClick_Back reads to
 * decide whether to ask.
 */
#include "game/screens/talent/TalantScreen.h"

#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/text/GameText.h"
#include "game/screens/dialogs/EnsureDialog.h"
#include "game/screens/dialogs/MessageDialog.h"
#include "game/screens/levels/LevelEntry.h"
#include "game/screens/talent/TalentLink.h"
#include "game/screens/talent/TalentNode.h"
#include "game/screens/talent/TalentPanel.h"

namespace vorn::game {

namespace {
const TalentTree& ProfileTree() {
    static const TalentTree s_None;  // no profile: an empty tree, nothing is saved
    const Player* player = PlayerManager::CurrentPlayer();
    return player ? player->talantTree : s_None;
}
}  // namespace

void TalantScreen::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("buttonSave", buttonSave);
    v.Field("buttonRestore", buttonRestore);
    v.Field("buttonReset", buttonReset);
    v.Field("panel", panel);
}

void TalantScreen::Awake() {
    // The tree is laid out under the screen; nodes and links are found once.
    m_Nodes = Owner().GetComponentsInChildren<TalentNode>(true);
    m_Links = Owner().GetComponentsInChildren<TalentLink>(true);
    // Each node's list is rebuilt from the links' ends, so a link is set up only on the link
    // itself; a missing end is skipped.
    for (TalentNode* node : m_Nodes) node->links.clear();
    for (TalentLink* link : m_Links)
        for (TalentNode* end : {link->node1.Get(), link->node2.Get()})
            if (end) end->links.emplace_back(link);
}

void TalantScreen::Start() {
    PlayerDataToViewer();
    // The links have not been filled yet, so there is nothing to clear.
    ViewerDataToUI(false);
    ShowPointInformation();
    RefreshPanel();
    ShowResetButton();
    SetAnyPointNotSave(false);
    LogTree("shown");
}

// Without a save button this is always false, and OnClick_Back leaves without asking.
bool TalantScreen::anyPointNotSave() const {
    return buttonSave && buttonSave->Interactable();
}

void TalantScreen::SetAnyPointNotSave(bool value) {
    if (buttonSave) buttonSave->SetInteractable(value);
    if (buttonRestore) buttonRestore->SetInteractable(value);
}

int TalantScreen::AvailablePoint() const {
    const Player* player = PlayerManager::CurrentPlayer();
    // 5 points with 3 nodes pointed leave 2. Nothing stops the result from going below zero, so
    // callers test for more than 0, not for nonzero.
    return (player ? player->talentPoint() : 0) - viewerTalantTree.pointedNodeCount();
}

// Returns the first node with the key, or null when no node has it.
TalentNode* TalantScreen::NodeOf(const std::string& key) const {
    for (TalentNode* node : m_Nodes)
        if (node->key == key) return node;
    return nullptr;
}

void TalantScreen::LogTree(std::string_view event) const {
    std::string keys;
    for (const std::string& key : viewerTalantTree.PointedNodes().keys())
        keys += (keys.empty() ? "" : ",") + key;
    Log::Event(std::string("talent.").append(event),
               "pointed=" + (keys.empty() ? std::string("none") : keys) +
                   " free=" + std::to_string(AvailablePoint()));
}

// Rebuilds the copy node by node, so unsaved points are lost and a saved key that no node on the
// screen carries is left out. The enabled flag is copied for revision nodes only.
void TalantScreen::PlayerDataToViewer() {
    const TalentTree& saved = ProfileTree();
    viewerTalantTree = TalentTree();
    for (TalentNode* node : m_Nodes) {
        if (!saved.NodePointed(node->key)) continue;
        viewerTalantTree.PointNode(node->key);
        if (node->isRevisionNode())
            viewerTalantTree.SetNodeEnabled(node->key, saved.SpecialNodeEnabled(node->key));
    }
}

void TalantScreen::ViewerDataToUI(bool clearLinks) {
    // Must run before the nodes are set: SetConnected(false) also marks both ends of the link as
    // not reached, which would undo the states set below.
    if (clearLinks)
        for (TalentLink* link : m_Links) link->SetConnected(false);
    for (TalentNode* node : m_Nodes) {
        bool pointed = viewerTalantTree.NodePointed(node->key);
        node->SetPointed(pointed);
        if (!pointed) node->SetReached(node->reached());
        if (pointed && node->toggleEnable)
            node->toggleEnable->SetIsOnWithoutNotify(viewerTalantTree.SpecialNodeEnabled(node->key));
    }
}

void TalantScreen::ShowPointInformation() {
    if (!panel) return;
    const Player* player = PlayerManager::CurrentPlayer();
    panel->SetTotalPoint(player ? player->talentPoint() : 0);
    panel->SetPointedPoint(viewerTalantTree.pointedNodeCount());
    panel->SetLevel(player ? player->level() : 0);
    panel->SetLevelUpProgress(player ? player->levelUpProgress() : 0);
}

void TalantScreen::RefreshPanel() {
    if (panel) panel->Refresh();
}

void TalantScreen::ShowResetButton() {
    // Looks at the profile's tree, not the working copy, so points that are not saved yet do not
    // enable the reset.
    if (buttonReset) buttonReset->SetInteractable(ProfileTree().pointedNodeCount() > 0);
}

// Replaces the whole tree in the profile before saving it. Without a profile nothing is written,
// but the unsaved mark is still cleared.
void TalantScreen::Save() {
    Player* player = PlayerManager::CurrentPlayer();
    if (player) {
        player->talantTree = viewerTalantTree;
        ProfileResult result = PlayerManager::SaveCurrentPlayerTalent();
        if (!result.message.empty()) MessageDialog::Show({GameText::Get(texts::kMainHint), result.message});
    }
    SetAnyPointNotSave(false);
}

void TalantScreen::OnClick_Save() {
    Save();
    PlayerDataToViewer();
    // Must follow Save, because it reads the tree that Save has just put into the profile.
    ShowResetButton();
    SetAnyPointNotSave(false);
    LogTree("saved");
}

void TalantScreen::OnClick_Restore() {
    PlayerDataToViewer();
    // Links are cleared because points that were never saved may have filled some of them.
    ViewerDataToUI(true);
    RefreshPanel();
    SetAnyPointNotSave(false);
    LogTree("restored");
}

void TalantScreen::OnClick_Reset() {
    EnsureDialog::Show({.title = GameText::Get(texts::kTalentResetTitle),
                        .content = GameText::Get(texts::kTalentReset),
                        .onPositiveClick = [this] { Action_ResetTalant(); }});
}

// Takes effect in the profile at once, with no further press of the save button, and drops unsaved
// points as well. ViewerDataToUI then works from an empty tree, so the links have to be cleared.
void TalantScreen::Action_ResetTalant() {
    viewerTalantTree = TalentTree();
    Save();
    PlayerDataToViewer();
    ViewerDataToUI(true);
    RefreshPanel();
    if (buttonReset) buttonReset->SetInteractable(false);
    if (panel) panel->SetPointedPoint(0);
    LogTree("reset");
}

void TalantScreen::Back() {
    LoadScreen("Main");
}

void TalantScreen::OnClick_Back() {
    if (!anyPointNotSave()) {
        Back();
        return;
    }
    // Both answers leave the screen. Yes saves first, while No goes without writing the working
    // copy to the profile.
    EnsureDialog::Show({.title = GameText::Get(texts::kMainHint),
                        .content = GameText::Get(texts::kTalentUnsaved),
                        .positiveText = GameText::Get(texts::kTalentYes),
                        .negativeText = GameText::Get(texts::kTalentNo),
                        .onPositiveClick =
                            [this] {
                                Save();
                                Back();
                            },
                        .onNegativeClick = [this] { Back(); }});
}

VORN_REGISTER_COMPONENT(TalantScreen, "Game::TalantScreen", [](TypeBuilder<TalantScreen>& t) {
    t.Method("OnClick_Save", &TalantScreen::OnClick_Save);
    t.Method("OnClick_Restore", &TalantScreen::OnClick_Restore);
    t.Method("OnClick_Reset", &TalantScreen::OnClick_Reset);
    t.Method("OnClick_Back", &TalantScreen::OnClick_Back);
});

}  // namespace vorn::game
