#pragma once
// Pointer and keyboard state, one frame at a time. Events arrive from SDL in window mode or
// are injected by tests and scripted runs; either way they queue and are applied at the start
// of the next frame, before any Update. A frame sees at most one change of the pointer button
// and of each key: a press and release that arrive together (a scripted click) show as down in
// one frame and up in the next, so no transition is ever missed.
#include <SDL_rect.h>

#include <bitset>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/input/Key.h"

union SDL_Event;

namespace vorn {

// Text typed this frame: committed text, or the IME's composition in progress.
struct TextEvent {
    enum class Kind { Commit, Composition };
    Kind kind = Kind::Commit;
    std::string text;         // UTF-8
    int cursor = 0;           // composition: cursor position, in characters
    int selectionLength = 0;  // composition: length of the selected part, in characters
};

struct TextComposition {
    std::string text;  // empty while nothing is being composed
    int cursor = 0;
    int selectionLength = 0;
};

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerUp,
        PointerMove,
        KeyDown,
        KeyUp,
        Text,
        Composition,
        Scroll,
        SecondaryClick
    };
    Kind kind = Kind::PointerMove;
    Vec2 position;  // pointer: screen pixels; scroll: the amount
    Key key = Key::None;
    std::string text;
    int cursor = 0;
    int selectionLength = 0;
};

struct ScriptedInputEvent;

class InputModule final : public EngineModule {
public:
    // Receives scripted runs' input while it exists.
    InputModule();
    ~InputModule() override;

    void OnFrameStart() override;

    void Queue(InputEvent event);
    // Sees every event as it is queued, whatever its source (a run being recorded); none for none.
    void SetWatcher(std::function<void(const InputEvent&)> watcher) { m_Watcher = std::move(watcher); }
    size_t QueuedCount() const { return m_Queue.size(); }
    // A scripted run's event: positions on the 1920x1080 design screen, or in world units,
    // become output pixels; keys come by name.
    void QueueScripted(const ScriptedInputEvent& event);

    // Window mode: translates one SDL event (mouse, a single touch, keys, text, focus loss).
    void HandleSdlEvent(const SDL_Event& event);
    // Window mode: text input is then started and stopped on SDL as fields ask.
    void ConnectToSdl();

    bool PointerDown() const { return m_PointerDown; }
    bool PointerHeld() const { return m_PointerHeld; }
    bool PointerUp() const { return m_PointerUp; }
    Vec2 PointerPosition() const { return m_PointerPosition; }
    Vec2 ScrollDelta() const { return m_Scroll; }
    // The secondary (right) button went down this frame; it has no held state or drags.
    bool SecondaryClick() const { return m_SecondaryClick; }

    bool KeyDown(Key key) const { return m_KeyDown[Index(key)]; }
    bool KeyHeld(Key key) const { return m_KeyHeld[Index(key)]; }
    bool KeyUp(Key key) const { return m_KeyUp[Index(key)]; }

    const std::vector<TextEvent>& TextEvents() const { return m_TextEvents; }
    const TextComposition& Composition() const { return m_Composition; }

    // Text fields ask for text input while focused; the rectangle (screen pixels) is where the
    // IME shows its candidates.
    void StartTextInput(std::optional<SDL_Rect> area = std::nullopt);
    void StopTextInput();
    bool TextInputActive() const { return m_TextInput; }

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }
    // Applies one event; returns false (leaving it queued) when it would be a second change
    // of the pointer or of its key in this frame.
    bool Apply(const InputEvent& event);
    Vec2 ToPixels(unsigned windowId, float x, float y, bool normalised) const;

    std::vector<InputEvent> m_Queue;
    std::function<void(const InputEvent&)> m_Watcher;
    bool m_PointerDown = false, m_PointerHeld = false, m_PointerUp = false;
    bool m_PointerChanged = false;
    Vec2 m_PointerPosition;
    Vec2 m_Scroll;
    bool m_SecondaryClick = false;
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    std::bitset<kKeys> m_KeyDown, m_KeyHeld, m_KeyUp, m_KeyChanged;
    std::vector<TextEvent> m_TextEvents;
    TextComposition m_Composition;

    bool m_Sdl = false;
    bool m_TextInput = false;
    std::optional<int64_t> m_TouchFinger;  // the one finger that acts as the pointer
};

}  // namespace vorn
