/*
 * Paints one node of the talent tree and passes the player's input on. A click opens the talent
 * dialog, and a flipped toggle writes its state into the screen's tree under the node's key, marks
 * the points as unsaved and refreshes the panel. Pointing a node connects its links, and a node
 * counts as reached through a connected link, so the two meet in the shared TalentLink objects.
 */
#include "game/screens/talent/TalentNode.h"

#include "game/screens/talent/TalantScreen.h"
#include "game/screens/talent/TalentDialog.h"
#include "game/screens/talent/TalentLink.h"

namespace vorn::game {

void TalentNode::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("key", key);
    v.Field("name", name);
    v.Field("description", description);
    v.Field("isRootNode", isRootNode);
    v.Field("imageIco", imageIco);
    v.Field("light", light);
    v.Field("toggleEnable", toggleEnable);
}

void TalentNode::SetPointed(bool value) {
    m_Pointed = value;
    if (imageIco) imageIco->color = value ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
    if (light) light->color = value ? Color{1, 0.75f, 0, 1} : Color{1, 1, 1, 1};
    // False leaves the links as they are; it does not disconnect them.
    if (value)
        for (const Ref<TalentLink>& link : links)
            if (link) link->SetConnected(true);
    if (toggleEnable) toggleEnable->Owner().SetActive(value);
}

bool TalentNode::reached() const {
    if (isRootNode) return true;
    for (const Ref<TalentLink>& link : links)
        if (link && link->connected()) return true;
    return false;
}

void TalentNode::SetReached(bool value) {
    // The root's light stays on even for false.
    if (light) light->Owner().SetActive(value || isRootNode);
}

void TalentNode::OnClick() {
    TalentDialog::Show(this);
}

void TalentNode::OnCheckChanged_Enable() {
    TalantScreen* screen = TalantScreen::Current();
    if (!screen || !toggleEnable) return;
    screen->viewerTalantTree.SetNodeEnabled(key, toggleEnable->IsOn());
    screen->SetAnyPointNotSave(true);
    screen->RefreshPanel();
}

VORN_REGISTER_COMPONENT(TalentNode, "Game::TalentNode", [](TypeBuilder<TalentNode>& t) {
    t.Method("OnClick", &TalentNode::OnClick);
    t.Method("OnCheckChanged_Enable", &TalentNode::OnCheckChanged_Enable);
});

}  // namespace vorn::game
