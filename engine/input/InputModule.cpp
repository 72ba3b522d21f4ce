/*
 * Turns queued input events into the state one frame sees. Queue shows each event to the watcher
 * and appends it; OnFrameStart clears the per-frame results, then feeds the queue to Apply until
 * an event is refused, which then waits with those behind it. Held state, pointer position and
 * composition carry over between frames, while downs, ups, scroll, text events and the secondary
 * click are rebuilt. Scripted events join the same queue once positions and key names are
 * resolved, except focus changes, which go straight to the display.
 */
#include "engine/input/InputModule.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/ScriptedInput.h"

namespace vorn {

namespace {
// A scripted position on the design screen (or already in output pixels) in output pixels.
Vec2 DesignToPixels(Vec2 p, bool pixels) {
    if (pixels) return p;
    Runtime* runtime = Runtime::TryCurrent();
    RenderModule* render = runtime ? runtime->GetModule<RenderModule>() : nullptr;
    // The design screen is the picture area, wherever bars put it on the output.
    SDL_Rect area = render ? render->Picture() : SDL_Rect{0, 0, 1920, 1080};
    // With a 1440x1080 picture starting at x 240, the design point (480, 540) becomes 240 + 480 *
    // 1440 / 1920 = 600 across and 540 down.
    return {static_cast<float>(area.x) + p.x * static_cast<float>(area.w) / 1920.0f,
            static_cast<float>(area.y) + p.y * static_cast<float>(area.h) / 1080.0f};
}
}  // namespace

InputModule::InputModule() {
    // The lambda captures this, so the destructor has to clear the receiver before the module is
    // gone.
    ScriptedInput::SetReceiver([this](const ScriptedInputEvent& event) { QueueScripted(event); });
}

InputModule::~InputModule() {
    ScriptedInput::SetReceiver(nullptr);
}

void InputModule::QueueScripted(const ScriptedInputEvent& e) {
    using S = ScriptedInputEvent::Kind;
    using K = InputEvent::Kind;
    InputEvent event;
    switch (e.kind) {
        case S::PointerDown:
        case S::PointerMove:
        case S::PointerUp: {
            event.kind = e.kind == S::PointerDown ? K::PointerDown
                         : e.kind == S::PointerUp ? K::PointerUp
                                                  : K::PointerMove;
            // Converted while queueing, so a camera or picture area that changes before the event
            // is applied does not shift it.
            event.position =
                e.world ? Input::WorldToScreen(e.position) : DesignToPixels(e.position, e.pixels);
            break;
        }
        case S::KeyDown:
        case S::KeyUp: {
            std::optional<Key> key = KeyFromName(e.text);
            if (!key) {
                Log::Error("input script: unknown key '" + e.text + "'");
                return;
            }
            event.kind = e.kind == S::KeyDown ? K::KeyDown : K::KeyUp;
            event.key = *key;
            break;
        }
        case S::Text:
            event.kind = K::Text;
            event.text = e.text;
            break;
        case S::Composition:
            event.kind = K::Composition;
            event.text = e.text;
            event.cursor = e.cursor;
            event.selectionLength = e.selectionLength;
            break;
        case S::SecondaryClick:
            event.kind = K::SecondaryClick;
            event.position =
                e.world ? Input::WorldToScreen(e.position) : DesignToPixels(e.position, e.pixels);
            break;
        case S::Scroll:
            event.kind = K::Scroll;
            // A scroll amount is a distance, not a place, so it skips the design screen
            // conversion.
            event.position = e.position;
            break;
        case S::FocusLost:
        case S::FocusBack:
            // The window's own focus change: it reaches the game at once, as a window's does.
            if (Runtime* runtime = Runtime::TryCurrent())
                if (RenderModule* render = runtime->GetModule<RenderModule>())
                    render->GetDisplay().SetFocus(e.kind == S::FocusBack);
            return;
    }
    Queue(std::move(event));
}

void InputModule::Queue(InputEvent event) {
    // The watcher must run before the push, which moves the event's contents away. It sees
    // scripted events already in output pixels.
    if (m_Watcher) m_Watcher(event);
    m_Queue.push_back(std::move(event));
}

void InputModule::OnFrameStart() {
    m_PointerDown = m_PointerUp = m_PointerChanged = false;
    m_KeyDown.reset();
    m_KeyUp.reset();
    m_KeyChanged.reset();
    m_TextEvents.clear();
    m_Scroll = {};
    m_SecondaryClick = false;
    size_t applied = 0;
    while (applied < m_Queue.size() && Apply(m_Queue[applied])) ++applied;
    // Only the applied front part leaves. With down, up and move queued, the first frame takes the
    // down and stops at the up; the next takes the up and the move. Stopping rather than skipping
    // ahead keeps the order, even for events that would not conflict.
    m_Queue.erase(m_Queue.begin(), m_Queue.begin() + static_cast<std::ptrdiff_t>(applied));
}

bool InputModule::Apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::PointerUp: {
            bool down = e.kind == InputEvent::Kind::PointerDown;
            // Tested before the one-change limit, so an event that changes nothing cannot hold up
            // the queue. Its position still counts.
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
            // Neither names a real key, and Count would index one past the end of the bitsets.
            // Returning true discards the event instead of leaving it to block the queue.
            if (e.key == Key::None || e.key == Key::Count) return true;
            size_t k = Index(e.key);
            bool down = e.kind == InputEvent::Kind::KeyDown;
            if (m_KeyHeld[k] == down) return true;
            // The limit is per key: presses of two different keys fit in one frame, while the
            // release of either one waits for the next.
            if (m_KeyChanged[k]) return false;
            m_KeyChanged[k] = true;
            m_KeyHeld[k] = down;
            (down ? m_KeyDown : m_KeyUp)[k] = true;
            return true;
        }
        case InputEvent::Kind::Text:
            // Committed text ends the composition it came from, so a field does not show both.
            m_Composition = {};
            m_TextEvents.push_back({TextEvent::Kind::Commit, e.text, 0, 0});
            return true;
        case InputEvent::Kind::Composition:
            // Each composition event replaces the whole previous state; an empty text therefore
            // means nothing is being composed.
            m_Composition = {e.text, e.cursor, e.selectionLength};
            m_TextEvents.push_back({TextEvent::Kind::Composition, e.text, e.cursor, e.selectionLength});
            return true;
        case InputEvent::Kind::Scroll:
            m_Scroll += e.position;
            return true;
        case InputEvent::Kind::SecondaryClick:
            m_PointerPosition = e.position;
            m_SecondaryClick = true;
            return true;
    }
    return true;
}

}  // namespace vorn
