#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace vorn {

void InputField::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("text", m_Text);
    v.Field("textComponent", textComponent);
    v.Field("placeholder", placeholder);
    v.Field("characterLimit", characterLimit);
    v.Field("onValueChanged", onValueChanged);
    v.Field("onEndEdit", onEndEdit);
}

void InputField::Awake() {
    Super::Awake();
    SetText(m_Text);
}

void InputField::OnDisable() {
    Super::OnDisable();
    if (m_Focused) {
        m_Focused = false;
        m_Composition.clear();
        Input::StopTextInput();
        Refresh();
    }
}

void InputField::SetText(std::string text) {
    std::u32string cps = utf8::Decode(text);
    // One line: breaks become spaces.
    for (char32_t& c : cps)
        if (c == U'\n' || c == U'\r') c = U' ';
    if (characterLimit > 0 && cps.size() > static_cast<size_t>(characterLimit))
        cps.resize(static_cast<size_t>(characterLimit));
    m_Text = utf8::Encode(cps);
    m_Caret = static_cast<int>(cps.size());
    Refresh();
}

std::string InputField::DisplayText() const {
    if (m_Composition.empty()) return m_Text;
    size_t at = utf8::OffsetOf(m_Text, static_cast<size_t>(m_Caret));
    return m_Text.substr(0, at) + m_Composition + m_Text.substr(at);
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) {
        t->richText = false;  // a typed '<' is a character, not markup
        t->SetText(DisplayText());
        int composed = static_cast<int>(utf8::Length(m_Composition));
        int cursor = std::clamp(m_CompositionCursor, 0, composed);
        if (m_Focused)
            t->SetEditMarks(m_Caret + cursor, m_Caret, composed);
        else
            t->SetEditMarks(-1, 0, 0);
    }
    if (Object* p = placeholder.Get()) p->SetActive(m_Text.empty() && m_Composition.empty());
}

void InputField::OnPointerDown(PointerEventData& data) {
    Super::OnPointerDown(data);
    Text* t = textComponent.Get();
    if (!m_Focused || !t || !m_Composition.empty()) return;
    Vec2 local;
    if (!t->Rect().WorldToLocal(data.worldPosition, local)) return;
    int length = static_cast<int>(utf8::Length(m_Text));
    int best = length;
    float bestDistance = 1e30f;
    for (int i = 0; i <= length; ++i) {
        float d = std::fabs(t->CharacterX(i) - local.x);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    m_Caret = best;
    Refresh();
}

void InputField::OnSelect() {
    if (!IsInteractable()) return;
    m_Focused = true;
    StartTextInput();
    Refresh();
}

void InputField::StartTextInput() {
    // The input method shows its candidates next to the field.
    std::optional<SDL_Rect> area;
    auto* rect = Owner().GetComponent<RectTransform>();
    UiSystem* ui = UiSystem::Find();
    if (rect && ui) {
        Vec2 corners[4];
        rect->WorldCorners(corners);
        Vec2 topLeft = ui->View().WorldToScreen(corners[1]),
             bottomRight = ui->View().WorldToScreen(corners[3]);
        area = SDL_Rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                        static_cast<int>(bottomRight.x - topLeft.x),
                        static_cast<int>(bottomRight.y - topLeft.y)};
    }
    Input::StartTextInput(area);
}

void InputField::OnDeselect() {
    if (m_Focused) EndEdit();
}

void InputField::EndEdit() {
    m_Focused = false;
    m_Composition.clear();
    Input::StopTextInput();
    Refresh();
    onEndEdit.Invoke(m_Text);
}

void InputField::Insert(const std::string& committed) {
    std::u32string text = utf8::Decode(m_Text);
    std::u32string add;
    for (char32_t c : utf8::Decode(committed))
        if (c >= 0x20 && c != 0x7F) add += c;
    if (characterLimit > 0) {
        size_t room = text.size() >= static_cast<size_t>(characterLimit) ? 0 : characterLimit - text.size();
        if (add.size() > room) add.resize(room);
    }
    if (add.empty()) return;
    text.insert(static_cast<size_t>(m_Caret), add);
    m_Caret += static_cast<int>(add.size());
    m_Text = utf8::Encode(text);
}

void InputField::OnTextInput(const TextInputState& input) {
    if (!m_Focused) return;
    if (input.committed.empty() && input.keys.empty() && input.composition == m_Composition &&
        input.compositionCursor == m_CompositionCursor)
        return;
    const std::string before = m_Text;
    const std::string composition = m_Composition;
    if (!input.committed.empty()) Insert(input.committed);
    m_Composition = input.composition;
    m_CompositionCursor = input.compositionCursor;
    bool ended = false;
    // Keys that the input method is using for its composition do not edit the text.
    if (m_Composition.empty()) {
        for (UiKey key : input.keys) {
            std::u32string text = utf8::Decode(m_Text);
            int length = static_cast<int>(text.size());
            switch (key) {
                case UiKey::Backspace:
                    if (m_Caret > 0) {
                        text.erase(static_cast<size_t>(m_Caret - 1), 1);
                        --m_Caret;
                    }
                    break;
                case UiKey::Delete:
                    if (m_Caret < length) text.erase(static_cast<size_t>(m_Caret), 1);
                    break;
                case UiKey::Left:
                    m_Caret = std::max(0, m_Caret - 1);
                    break;
                case UiKey::Right:
                    m_Caret = std::min(length, m_Caret + 1);
                    break;
                case UiKey::Home:
                    m_Caret = 0;
                    break;
                case UiKey::End:
                    m_Caret = length;
                    break;
                case UiKey::Enter:
                case UiKey::Escape:
                    ended = true;
                    break;
            }
            m_Text = utf8::Encode(text);
            if (ended) break;
        }
    }
    if (m_Text != before || m_Composition != composition) Refresh();
    if (m_Text != before) {
        Ref<InputField> self(this);
        onValueChanged.Invoke(m_Text);
        if (!self) return;
    }
    if (ended) {
        if (UiSystem* ui = UiSystem::Find()) ui->Router().Select(nullptr);
        if (m_Focused) EndEdit();
    }
}

VORN_REGISTER_COMPONENT_PLAIN(InputField, "UI::InputField");

}  // namespace vorn
