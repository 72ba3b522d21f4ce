#pragma once
// What game code asks of the pointer and keyboard, and how tests and scripted runs drive them.
// Reads the input module of the current runtime; without one, nothing is pressed.
//
// Screen positions are output pixels, origin top-left, y down (the drawable size, so high-DPI
// windows report pixels, not points).
#include <string>

#include "engine/input/InputModule.h"

namespace vorn {

class Input {
public:
    // The primary button (left mouse button or a single touch).
    static bool PointerDown();  // went down this frame
    static bool PointerHeld();
    static bool PointerUp();  // came up this frame
    static Vec2 PointerPosition();
    // The pointer through the main camera.
    static Vec2 PointerWorldPosition();
    static Vec2 ScrollDelta();
    static bool SecondaryClick();  // the right button went down this frame

    static bool KeyDown(Key key);  // pressed this frame
    static bool KeyHeld(Key key);
    static bool KeyUp(Key key);

    static const std::vector<TextEvent>& TextEvents();
    static const TextComposition& Composition();
    static void StartTextInput(std::optional<SDL_Rect> area = std::nullopt);
    static void StopTextInput();

    // Injected events take effect at the start of the next frame, in the order given.
    static void InjectPointerDown(Vec2 screen);
    static void InjectPointerUp(Vec2 screen);
    static void InjectPointerMove(Vec2 screen);
    // Down and up: down shows in the next frame, up in the one after.
    static void InjectClick(Vec2 screen);
    static void InjectKeyDown(Key key);
    static void InjectKeyUp(Key key);
    static void InjectKey(Key key);  // a press and release, like InjectClick
    static void InjectText(std::string utf8);
    static void InjectComposition(std::string utf8, int cursor, int selectionLength = 0);
    static void InjectScroll(Vec2 amount);
    static void InjectSecondaryClick(Vec2 screen);

    // The screen position of a world point through the main camera (scripts in world units).
    static Vec2 WorldToScreen(Vec2 world);

    static InputModule* Module();
};

}  // namespace vorn
