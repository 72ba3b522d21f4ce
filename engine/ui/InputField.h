#pragma once
// A one-line text entry. A press focuses it and starts the platform's text input, so Chinese
// arrives through the input method: while the player composes (pinyin), the composition shows
// at the caret without being part of the text; committed characters are inserted there.
// Enter or a press elsewhere ends the edit.
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vorn {

class Text;

class InputField : public Selectable, public ISelectHandler {
    VORN_COMPONENT(InputField, Selectable)
public:
    Ref<Text> textComponent;
    Ref<Object> placeholder;  // shown while the field is empty and nothing is being composed
    int characterLimit = 0;   // code points; 0 is no limit
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnDisable() override;

    const std::string& GetText() const { return m_Text; }
    // Prefills or replaces the text (cut to the limit); the caret moves to the end.
    void SetText(std::string text);
    bool IsFocused() const { return m_Focused; }
    const std::string& Composition() const { return m_Composition; }
    int Caret() const { return m_Caret; }
    // The text with the composition at the caret: what the text component shows.
    std::string DisplayText() const;
    // Code point index where the composition begins and its length, for its underline.
    int CompositionStart() const { return m_Caret; }

    // A press inside the text puts the caret at the nearest character boundary.
    void OnPointerDown(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const TextInputState& input) override;

private:
    void Insert(const std::string& committed);
    void StartTextInput();
    void EndEdit();
    void Refresh();
    std::string m_Text;
    std::string m_Composition;
    int m_Caret = 0;              // code points
    int m_CompositionCursor = 0;  // code points into the composition
    bool m_Focused = false;
};

}  // namespace vorn
