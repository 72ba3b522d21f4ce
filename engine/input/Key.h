#pragma once
// Keyboard keys by position (layout independent), with the names scripts use ("Up", "A", "F1").
#include <optional>
#include <string_view>

namespace vorn {

// clang-format off
enum class Key : int {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

std::string_view KeyName(Key key);
// Case-insensitive; "0".."9" name the digit keys.
std::optional<Key> KeyFromName(std::string_view name);
// From an SDL scancode; Key::None for keys the game does not know.
Key KeyFromScancode(int scancode);

}  // namespace vorn
