#pragma once
// A row of buttons of which one is selected: the seed chooser's page tabs. A click on another
// tab reports its index once; the selected tab takes the selected colours, the others the
// normal ones (the scene's own colours stand until the first click).
#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vorn::game {

class RadioGroup : public Component {
    VORN_COMPONENT(RadioGroup, Component)
public:
    Color imageNormalColor = Color::White();
    Color imageSelectedColor = Color::White();
    Color textNormalColor = Color::White();
    Color textSelectedColor = Color::White();
    std::function<void(int)> onSelectionChanged;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    void OnClick_Button(const Button& button);
    int selectedIndex() const { return m_SelectedIndex; }
    void SetSelectedIndex(int index);

private:
    void Collect();

    bool m_Collected = false;
    std::vector<Ref<Button>> m_Buttons;
    std::vector<Ref<Image>> m_Images;
    std::vector<Ref<Text>> m_Texts;
    int m_SelectedIndexLastClick = 0;
    int m_SelectedIndex = 0;
};

}  // namespace vorn::game
