#pragma once
// The adventure row: cards in level order, unlocked one after another by the profile's
// progress, the view scrolled to the frontier; the foreground moves half as far as the cards.
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/rules/BaseWidget.h"
#include "game/screens/levels/AdventureLevelCard.h"

namespace vorn::game {

class AdventureScreen : public BaseWidget<AdventureScreen> {
    VORN_COMPONENT(AdventureScreen, BaseWidget<AdventureScreen>)
public:
    Ref<ScrollView> scrollRect;
    Ref<RectTransform> content;
    Ref<RectTransform> levelLayer;  // its children are the cards, in level order
    Ref<RectTransform> foregroundLayer;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    // Applies a progress to the cards (at start: the profile's).
    void ShowProgress(int adventureLevel);
    std::vector<AdventureLevelCard*> Cards() const;

    void OnScroll_MoveLayers(Vec2 scroll);
    void OnClick_Back();
};

}  // namespace vorn::game
