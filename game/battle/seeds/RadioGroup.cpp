/*
 * Gathers the buttons below its object, colours the selected one apart from the rest and reports
 * clicks that change the tab. Button, image and label share one index across three parallel lists.
 * Collect fills them on first use, so a call that comes before Start works too.
 */
#include "game/battle/seeds/RadioGroup.h"

#include <algorithm>

namespace vorn::game {

void RadioGroup::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("imageNormalColor", imageNormalColor);
    v.Field("imageSelectedColor", imageSelectedColor);
    v.Field("textNormalColor", textNormalColor);
    v.Field("textSelectedColor", textSelectedColor);
}

void RadioGroup::Start() {
    Collect();
}

void RadioGroup::Collect() {
    if (m_Collected) return;
    // Collecting twice would subscribe each button twice and double the list entries.
    m_Collected = true;
    Ref<RadioGroup> self(this);
    for (Button* button : Owner().GetComponentsInChildren<Button>(true)) {
        m_Buttons.emplace_back(button);
        m_Images.emplace_back(button->GetComponent<Image>());
        std::vector<Text*> labels = button->Owner().GetComponentsInChildren<Text>(true);
        // A button without a label still adds a null entry, which keeps the three lists in step.
        m_Texts.emplace_back(labels.empty() ? nullptr : labels.front());
        Ref<Button> ref(button);
        button->onClick += [self, ref] {
            if (self && ref) self->OnClick_Button(*ref);
        };
    }
}

void RadioGroup::OnClick_Button(const Button& button) {
    Collect();
    auto it = std::find(m_Buttons.begin(), m_Buttons.end(), &button);
    if (it == m_Buttons.end()) return;
    int index = static_cast<int>(it - m_Buttons.begin());
    // Colours are applied before the repeat check. The last click starts at 0, so a first click on
    // tab 0 paints it but reports nothing.
    SetSelectedIndex(index);
    // The tab already selected reports nothing.
    if (index == m_SelectedIndexLastClick) return;
    m_SelectedIndexLastClick = index;
    if (onSelectionChanged) onSelectionChanged(index);
}

// Only repaints: it calls no handler and leaves the last clicked index alone. An index outside the
// row gives every tab the normal colours.
void RadioGroup::SetSelectedIndex(int index) {
    Collect();
    m_SelectedIndex = index;
    for (size_t i = 0; i < m_Buttons.size(); ++i) {
        bool selected = static_cast<int>(i) == index;
        if (Image* image = m_Images[i].Get()) image->color = selected ? imageSelectedColor : imageNormalColor;
        if (Text* text = m_Texts[i].Get()) text->color = selected ? textSelectedColor : textNormalColor;
    }
}

VORN_REGISTER_COMPONENT_PLAIN(RadioGroup, "Game::RadioGroup");

}  // namespace vorn::game
