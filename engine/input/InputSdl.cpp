// Window mode: SDL events become queued input events, and text input follows the fields.
#include <SDL.h>

#include "engine/input/InputModule.h"

namespace vorn {

// Scales window points, or a touch position from 0 to 1, to output pixels. For an 800x600 window
// with 1600x1200 output, the point (100, 50) becomes (200, 100) and the normalised (0.5, 0.5)
// becomes (800, 600). A window id of 0 means the window with mouse focus; if no window is found,
// the values pass through unchanged.
Vec2 InputModule::ToPixels(unsigned windowId, float x, float y, bool normalised) const {
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : SDL_GetMouseFocus();
    if (!window) return {x, y};
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (SDL_Renderer* renderer = SDL_GetRenderer(window))
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
    else
        SDL_GetWindowSizeInPixels(window, &pw, &ph);
    if (normalised) return {x * static_cast<float>(pw), y * static_cast<float>(ph)};
    // Guards the divisions below. Normalised positions do not need the window size, so they are
    // handled first.
    if (w <= 0 || h <= 0) return {x, y};
    return {x * static_cast<float>(pw) / static_cast<float>(w),
            y * static_cast<float>(ph) / static_cast<float>(h)};
}

// Each case filters its SDL event and queues the rest; pointer and key state change only when the
// queue is applied. The tracked finger is the exception and is updated at once, because later
// finger events are filtered by it.
void InputModule::HandleSdlEvent(const SDL_Event& e) {
    using Kind = InputEvent::Kind;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            if (e.button.button == SDL_BUTTON_RIGHT && e.type == SDL_MOUSEBUTTONDOWN) {
                Queue({Kind::SecondaryClick, ToPixels(e.button.windowID, static_cast<float>(e.button.x),
                                                      static_cast<float>(e.button.y), false)});
                return;
            }
            // A release of the right button also ends here, since the secondary click has no up
            // event.
            if (e.button.button != SDL_BUTTON_LEFT) return;
            Queue({e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                   ToPixels(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y),
                            false)});
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            Queue({Kind::PointerMove, ToPixels(e.motion.windowID, static_cast<float>(e.motion.x),
                                               static_cast<float>(e.motion.y), false)});
            return;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            Queue({Kind::Scroll, {e.wheel.preciseX, e.wheel.preciseY}});
            return;
        case SDL_FINGERDOWN:
            if (m_TouchFinger) return;  // a second finger is ignored while the first is down
            m_TouchFinger = e.tfinger.fingerId;
            Queue({Kind::PointerDown, ToPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y, true)});
            return;
        case SDL_FINGERMOTION:
            // An empty optional equals no finger id, so motion is also dropped when no finger is
            // tracked, for instance after focus loss cleared it.
            if (m_TouchFinger != e.tfinger.fingerId) return;
            Queue({Kind::PointerMove, ToPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y, true)});
            return;
        case SDL_FINGERUP:
            if (m_TouchFinger != e.tfinger.fingerId) return;
            m_TouchFinger.reset();
            Queue({Kind::PointerUp, ToPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y, true)});
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Key repeats are dropped here, so they reach neither the queue nor its watcher.
            if (e.key.repeat) return;
            Key key = KeyFromScancode(e.key.keysym.scancode);
            if (key == Key::None) return;
            InputEvent event{e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp};
            event.key = key;
            Queue(std::move(event));
            return;
        }
        case SDL_TEXTINPUT: {
            InputEvent event{Kind::Text};
            event.text = e.text.text;
            Queue(std::move(event));
            return;
        }
        case SDL_TEXTEDITING: {
            InputEvent event{Kind::Composition};
            event.text = e.edit.text;
            event.cursor = e.edit.start;
            event.selectionLength = e.edit.length;
            Queue(std::move(event));
            return;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The release may never come once another window has the pointer.
                m_TouchFinger.reset();
                // Uses the last applied position, as the window event carries none. If the button
                // is not held when this is applied, it counts as a stray up and changes nothing.
                Queue({Kind::PointerUp, m_PointerPosition});
            }
            return;
        default:
            return;
    }
}

void InputModule::ConnectToSdl() {
    // Until this is set, StartTextInput and StopTextInput keep the module's own state but make no
    // SDL calls, so they also work without a window.
    m_Sdl = true;
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // SDL starts with text input on; the game only wants it while a field is focused.
    SDL_StopTextInput();
    m_TextInput = false;
}

void InputModule::StartTextInput(std::optional<SDL_Rect> area) {
    // Set before the early return, so TextInputActive answers the same with or without SDL.
    m_TextInput = true;
    if (!m_Sdl) return;
    if (area) {
        // SDL places the IME in window points.
        SDL_Rect rect = *area;
        if (SDL_Window* window = SDL_GetKeyboardFocus()) {
            // Converting (1, 1) gives the pixels per point on each axis, and dividing by that
            // turns the area back into points. At 2 pixels per point, an area at x 400 with width
            // 200 becomes x 200 with width 100. Without a window in keyboard focus, the rectangle
            // is passed on as it came.
            Vec2 scale = ToPixels(SDL_GetWindowID(window), 1, 1, false);
            if (scale.x > 0 && scale.y > 0) {
                rect = {static_cast<int>(rect.x / scale.x), static_cast<int>(rect.y / scale.y),
                        static_cast<int>(rect.w / scale.x), static_cast<int>(rect.h / scale.y)};
            }
        }
        SDL_SetTextInputRect(&rect);
    }
    SDL_StartTextInput();
}

void InputModule::StopTextInput() {
    m_TextInput = false;
    // Cleared directly rather than through the queue, so Composition() is empty as soon as this
    // returns; text events already applied this frame stay readable.
    m_Composition = {};
    if (m_Sdl) SDL_StopTextInput();
}

}  // namespace vorn
