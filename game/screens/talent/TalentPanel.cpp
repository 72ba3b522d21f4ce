/*
 * Keeps the free points in step with the two counts they come from: each point setter stores its
 * number, writes its own text and then runs ShowAvailablePoint. Refresh takes the bonus text and
 * the pointed count from the current screen's tree, while the total comes in through SetTotalPoint
 * alone. Text, bar and animator references may be empty, and the counts are kept even then.
 */
#include "game/screens/talent/TalentPanel.h"

#include "game/rules/text/GameText.h"
#include "game/screens/talent/TalantScreen.h"

namespace vorn::game {

void TalentPanel::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("textAttributes", textAttributes);
    v.Field("textTotalPoint", textTotalPoint);
    v.Field("textPointedPoint", textPointedPoint);
    v.Field("textLevel", textLevel);
    v.Field("expBar", expBar);
    v.Field("textAvailablePoint", textAvailablePoint);
    v.Field("animator", animator);
}

Outline* TalentPanel::Glow() {
    // Found when first needed: while the panel is created its text's outlines are not loaded
    // yet. A black shadow outline may come first; the one recoloured is the glow.
    if (!m_Outline && textAvailablePoint) {
        std::vector<Outline*> outlines = textAvailablePoint->Owner().GetComponents<Outline>();
        if (!outlines.empty()) m_Outline = outlines[0];
        // With two outlines, black then yellow, the second is taken; a lone black one stays the
        // glow. The pick is cached, so later recolouring does not affect it.
        if (outlines.size() > 1 && outlines[0]->effectColor == Color::Black()) m_Outline = outlines[1];
    }
    return m_Outline.Get();
}

void TalentPanel::SetTotalPoint(int n) {
    m_TotalPoint = n;
    if (textTotalPoint)
        textTotalPoint->SetText(GameText::Format(texts::kTalentTotalPoint, std::to_string(n)));
    ShowAvailablePoint();
}

void TalentPanel::SetPointedPoint(int n) {
    m_PointedPoint = n;
    if (textPointedPoint)
        textPointedPoint->SetText(GameText::Format(texts::kTalentPointedPoint, std::to_string(n)));
    ShowAvailablePoint();
}

void TalentPanel::ShowAvailablePoint() {
    // A total of 10 with 4 pointed leaves 6, shown in gold; 0 turns the number and its glow grey.
    int n = availablePoint();
    if (!textAvailablePoint) return;
    textAvailablePoint->SetText(std::to_string(n));
    textAvailablePoint->color = n != 0 ? Color{1, 0.75f, 0, 1} : Color{0.5f, 0.5f, 0.5f, 1};
    if (Outline* glow = Glow())
        glow->effectColor = n != 0 ? Color{1, 235 / 255.f, 4 / 255.f, 1} : Color{0.625f, 0.625f, 0.625f, 1};
}

void TalentPanel::SetLevel(int n) {
    if (textLevel) textLevel->SetText(std::to_string(n));
}

void TalentPanel::SetLevelUpProgress(float p) {
    if (expBar) expBar->progress(p);
}

void TalentPanel::Refresh() {
    TalantScreen* screen = TalantScreen::Current();
    if (!screen) return;
    if (textAttributes) textAttributes->SetText(screen->viewerTalantTree.GetTalantPanelText());
    // Goes through the setter so the free points are worked out again.
    SetPointedPoint(screen->viewerTalantTree.pointedNodeCount());
}

void TalentPanel::OnClick_ShowOrHide() {
    m_Showing = !m_Showing;
    if (animator) animator->SetBool("Show", m_Showing);
}

VORN_REGISTER_COMPONENT(TalentPanel, "Game::TalentPanel", [](TypeBuilder<TalentPanel>& t) {
    t.Method("OnClick_ShowOrHide", &TalentPanel::OnClick_ShowOrHide);
});

}  // namespace vorn::game
