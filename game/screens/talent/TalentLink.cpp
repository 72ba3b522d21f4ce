/*
 * Draws one line of the talent tree and passes its state on to the nodes at its ends.
 */
#include "game/screens/talent/TalentLink.h"

#include "game/screens/talent/TalentNode.h"

namespace vorn::game {

void TalentLink::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("node1", node1);
    v.Field("node2", node2);
    v.Field("empty", empty);
    v.Field("filled", filled);
}

void TalentLink::OnCreated() {
    m_Image = Owner().GetComponent<Image>();
    if (m_Image) m_Image->sprite = empty;
}

// Both ends get the same value, even if another filled line touches one of them, so a caller that
// clears lines must set the nodes again afterwards.
void TalentLink::SetConnected(bool value) {
    m_Connected = value;
    if (m_Image) m_Image->sprite = value ? filled : empty;
    for (TalentNode* node : {node1.Get(), node2.Get()})
        if (node) node->SetReached(value);
}

void TalentLink::CheckOpened() {
    SetConnected((node1 && node1->pointed()) || (node2 && node2->pointed()));
}

// The order of the two nodes does not matter.
bool TalentLink::IsLinkOf(const TalentNode* n1, const TalentNode* n2) const {
    return (node1.Get() == n1 && node2.Get() == n2) || (node1.Get() == n2 && node2.Get() == n1);
}

// Null means either that the node is not an end of this link or that the other end is missing.
TalentNode* TalentLink::AnotherNode(const TalentNode* node) const {
    if (node1.Get() == node) return node2.Get();
    if (node2.Get() == node) return node1.Get();
    return nullptr;
}

VORN_REGISTER_COMPONENT_PLAIN(TalentLink, "Game::TalentLink");

}  // namespace vorn::game
