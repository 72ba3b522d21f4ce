#pragma once
// One card of the adventure row. An unlocked card keeps its colours and takes clicks; a passed
// card lights its award, an unpassed one shows it as a black silhouette. A card without a
// level record (the level is not made yet) stays locked whatever the progress and says so.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/levels/LevelAsset.h"

namespace vorn::game {

class AdventureLevelCard : public Component {
    VORN_COMPONENT(AdventureLevelCard, Component)
public:
    Ref<Image> imageBorder;
    Ref<Image> imageHeader;
    Ref<Image> imageGround;
    Ref<Image> imageAward;
    Ref<Image> imageLock;
    Ref<Button> buttonEnter;
    Ref<Object> comingSoon;  // shown on a card without a level
    DataRef<LevelAsset> level;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    bool unlocked() const { return m_Unlocked; }
    void SetUnlocked(bool value);
    bool passed() const { return m_Passed; }
    void SetPassed(bool value);
    bool HasLevel() const { return level.Get() != nullptr; }

    void OnClick_EnterLevel();

private:
    Color m_InitialColor = Color::White();
    bool m_Unlocked = true;
    bool m_Passed = false;
};

}  // namespace vorn::game
