#include "engine/input/InputModule.h"

namespace vorn {

void InputModule::Queue(InputEvent event) { m_Queue.push_back(std::move(event)); }

void InputModule::OnFrameStart() {
    m_PointerDown = m_PointerUp = m_PointerChanged = false;
    m_KeyDown.reset();
    m_KeyUp.reset();
    m_KeyChanged.reset();
    m_TextEvents.clear();
    m_Scroll = {};
    size_t applied = 0;
    while (applied < m_Queue.size() && Apply(m_Queue[applied])) ++applied;
    m_Queue.erase(m_Queue.begin(), m_Queue.begin() + static_cast<std::ptrdiff_t>(applied));
}

bool InputModule::Apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::PointerUp: {
            bool down = e.kind == InputEvent::Kind::PointerDown;
            if (m_PointerHeld == down) {  // no change: a repeated down or a stray up
                m_PointerPosition = e.position;
                return true;
            }
            if (m_PointerChanged) return false;
            m_PointerChanged = true;
            m_PointerPosition = e.position;
            m_PointerHeld = down;
            (down ? m_PointerDown : m_PointerUp) = true;
            return true;
        }
        case InputEvent::Kind::PointerMove:
            m_PointerPosition = e.position;
            return true;
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp: {
            if (e.key == Key::None || e.key == Key::Count) return true;
            size_t k = Index(e.key);
            bool down = e.kind == InputEvent::Kind::KeyDown;
            if (m_KeyHeld[k] == down) return true;
            if (m_KeyChanged[k]) return false;
            m_KeyChanged[k] = true;
            m_KeyHeld[k] = down;
            (down ? m_KeyDown : m_KeyUp)[k] = true;
            return true;
        }
        case InputEvent::Kind::Text:
            m_Composition = {};
            m_TextEvents.push_back({TextEvent::Kind::Commit, e.text, 0, 0});
            return true;
        case InputEvent::Kind::Composition:
            m_Composition = {e.text, e.cursor, e.selectionLength};
            m_TextEvents.push_back({TextEvent::Kind::Composition, e.text, e.cursor, e.selectionLength});
            return true;
        case InputEvent::Kind::Scroll:
            m_Scroll += e.position;
            return true;
    }
    return true;
}

}  // namespace vorn
