/*
 * Declares a button that holds its own floor number, lock and selection, while its owner decides
 * what they are. Setters store the value and update the widgets, and a click reaches the owner
 * through one callback.
 */
#pragma once
// One floor button of the survival floor chooser.
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vorn::game {

class LevelChooseButton : public Component {
    VORN_COMPONENT(LevelChooseButton, Component)
public:
    Ref<Text> textLevel;
    Ref<Image> imageLock;
    Ref<Image> imageHighlight;
    Ref<Button> button;
    // A single slot: assigning it replaces the previous callback, and while empty, clicks do
    // nothing.
    std::function<void(LevelChooseButton&)> onClick;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    int level() const { return m_Level; }
    void SetLevel(int value);
    bool locked() const { return m_Locked; }
    void SetLocked(bool value);
    bool selected() const { return m_Selected; }
    void SetSelected(bool value);

    void OnClick();

private:
    int m_Level = 0;
    bool m_Locked = false;
    bool m_Selected = false;
};

}  // namespace vorn::game
