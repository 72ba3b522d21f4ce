/*
 * Shows one talent node and lets the player spend a point on it. OnShow fills the widgets and sets
 * the invest button from the node and the points left on the current TalantScreen. OnClick_Point
 * changes only the node and that screen's working copy, so the profile stays as it is until the
 * screen saves.
 */
#include "game/screens/talent/TalentDialog.h"

#include <cmath>

#include "engine/input/Input.h"
#include "game/screens/talent/TalantScreen.h"
#include "game/screens/talent/TalentNode.h"

namespace vorn::game {

namespace {
constexpr float kDialogHalfSize = 2.5f;  // world units round the origin the dialog covers
// World units, measured on each axis by itself: 0.15 on both x and y does not close the dialog,
// 0.25 on one does.
constexpr float kDragToClose = 0.2f;
}  // namespace

void TalentDialog::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("imageIco", imageIco);
    v.Field("textTitle", textTitle);
    v.Field("textContext", textContext);
    v.Field("buttonInvest", buttonInvest);
    v.Field("pointSound", pointSound);
}

void TalentDialog::OnShow(TalentNode* const& node) {
    m_Node = node;
    m_JustShown = true;
    if (!node) return;
    if (imageIco && node->imageIco) imageIco->sprite = node->imageIco->sprite;
    if (textTitle) {
        textTitle->SetText(node->name);
        // A key such as "a.S" gets a green title. The color is set in both cases, so green does
        // not carry over to the next node shown.
        bool special = node->key.size() >= 2 && node->key.ends_with(".S");
        textTitle->color = special ? Color{0.13f, 1, 0.13f, 1} : Color{0.93f, 0.93f, 0.93f, 1};
    }
    if (textContext) textContext->SetText(node->description);
    if (buttonInvest) {
        TalantScreen* screen = TalantScreen::Current();
        bool freePoints = screen && screen->AvailablePoint() > 0;
        // A pointed node hides the button; one that is not reached, or has no free point left for
        // it, shows it disabled.
        buttonInvest->SetInteractable(node->reached() && freePoints);
        buttonInvest->Owner().SetActive(!node->pointed());
    }
}

void TalentDialog::Update() {
    if (m_JustShown) {
        m_JustShown = false;
        return;
    }
    Vec2 pointer = Input::PointerWorldPosition();
    if (Input::PointerDown()) {
        m_MouseDownPosition = pointer;
        // The limit itself still counts as inside: a press at x 2.5 keeps the dialog open, one at
        // 2.6 closes it.
        if (std::fabs(pointer.x) > kDialogHalfSize || std::fabs(pointer.y) > kDialogHalfSize) {
            Hide();
            return;
        }
    }
    if (Input::PointerHeld() && (std::fabs(pointer.x - m_MouseDownPosition.x) > kDragToClose ||
                                 std::fabs(pointer.y - m_MouseDownPosition.y) > kDragToClose))
        Hide();
}

void TalentDialog::OnClick_Point() {
    TalentNode* node = m_Node.Get();
    TalantScreen* screen = TalantScreen::Current();
    // The button's state is checked again: a click routed to a disabled look must not spend.
    if (!node || !screen || node->pointed() || !node->reached() || screen->AvailablePoint() <= 0) return;
    node->SetPointed(true);
    if (pointSound) pointSound->Play();
    screen->SetAnyPointNotSave(true);
    // Must come before LogTree, which lists the keys and free points of the working copy.
    screen->viewerTalantTree.PointNode(node->key);
    screen->RefreshPanel();
    screen->LogTree("point");
    Hide();
}

VORN_REGISTER_COMPONENT(TalentDialog, "Game::TalentDialog", [](TypeBuilder<TalentDialog>& t) {
    t.Method("OnClick_Point", &TalentDialog::OnClick_Point);
});

}  // namespace vorn::game
