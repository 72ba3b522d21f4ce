#pragma once
// What the UI reads from the pointer and the keyboard each frame, and the handler interfaces a
// UI component implements to receive pointer events. The state structs are filled from the
// input module in the game and by hand in tests.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace vorn {

class Object;

// The primary pointer this frame, in screen pixels (origin top-left, y downwards).
struct PointerState {
    Vec2 position;
    bool held = false;      // the button is down
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
};

enum class UiKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

// Keyboard and text entry for the focused control this frame. `composition` is the text the
// input method is still composing (pinyin before it becomes characters), shown but not entered.
struct TextInputState {
    std::string committed;
    std::string composition;
    int compositionCursor = 0;
    std::vector<UiKey> keys;
    void Clear() {
        committed.clear();
        keys.clear();
    }
};

struct PointerEventData {
    Vec2 position;  // screen pixels
    Vec2 delta;     // since the last frame
    Vec2 pressPosition;
    Vec2 worldPosition;  // the pointer in world units
    Vec2 pressWorldPosition;
    bool dragging = false;
    Ref<Object> pointerPress;  // what received the press
    Ref<Object> pointerDrag;   // what receives drag events
    Ref<Object> pointerEnter;  // the UI object under the pointer
    // A handler may mark the event used; routing goes on, the mark is for the handlers.
    bool used = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// The focused control gets the keyboard; focus moves with presses.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
    virtual void OnTextInput(const TextInputState& input) = 0;
};

}  // namespace vorn
