/*
 * Translates between the engine's Key values, the names scripts use and SDL scancodes. One
 * constant table holds a row per key, and the three public lookups scan it from the top, each
 * matching on a different column. Nothing is stored between calls, so the lookups can run in any
 * order. A value without a row comes back as "None", an empty optional or Key::None, depending on
 * the direction.
 */
#include "engine/input/Key.h"

#include <SDL_scancode.h>

#include <array>
#include <cctype>

namespace vorn {

namespace {

// One row of the table. The name views a string literal, so a view handed out by KeyName stays
// valid for the whole run.
struct KeyInfo {
    Key key;
    std::string_view name;
    SDL_Scancode scancode;
};

// Lookups compare the key field and do not index by it, so row order affects only how soon a match
// is found. Key::None has no row on purpose: it is the answer when nothing matches.
constexpr std::array kKeys{
    KeyInfo{Key::A, "A", SDL_SCANCODE_A},
    KeyInfo{Key::B, "B", SDL_SCANCODE_B},
    KeyInfo{Key::C, "C", SDL_SCANCODE_C},
    KeyInfo{Key::D, "D", SDL_SCANCODE_D},
    KeyInfo{Key::E, "E", SDL_SCANCODE_E},
    KeyInfo{Key::F, "F", SDL_SCANCODE_F},
    KeyInfo{Key::G, "G", SDL_SCANCODE_G},
    KeyInfo{Key::H, "H", SDL_SCANCODE_H},
    KeyInfo{Key::I, "I", SDL_SCANCODE_I},
    KeyInfo{Key::J, "J", SDL_SCANCODE_J},
    KeyInfo{Key::K, "K", SDL_SCANCODE_K},
    KeyInfo{Key::L, "L", SDL_SCANCODE_L},
    KeyInfo{Key::M, "M", SDL_SCANCODE_M},
    KeyInfo{Key::N, "N", SDL_SCANCODE_N},
    KeyInfo{Key::O, "O", SDL_SCANCODE_O},
    KeyInfo{Key::P, "P", SDL_SCANCODE_P},
    KeyInfo{Key::Q, "Q", SDL_SCANCODE_Q},
    KeyInfo{Key::R, "R", SDL_SCANCODE_R},
    KeyInfo{Key::S, "S", SDL_SCANCODE_S},
    KeyInfo{Key::T, "T", SDL_SCANCODE_T},
    KeyInfo{Key::U, "U", SDL_SCANCODE_U},
    KeyInfo{Key::V, "V", SDL_SCANCODE_V},
    KeyInfo{Key::W, "W", SDL_SCANCODE_W},
    KeyInfo{Key::X, "X", SDL_SCANCODE_X},
    KeyInfo{Key::Y, "Y", SDL_SCANCODE_Y},
    KeyInfo{Key::Z, "Z", SDL_SCANCODE_Z},
    KeyInfo{Key::Digit0, "0", SDL_SCANCODE_0},
    KeyInfo{Key::Digit1, "1", SDL_SCANCODE_1},
    KeyInfo{Key::Digit2, "2", SDL_SCANCODE_2},
    KeyInfo{Key::Digit3, "3", SDL_SCANCODE_3},
    KeyInfo{Key::Digit4, "4", SDL_SCANCODE_4},
    KeyInfo{Key::Digit5, "5", SDL_SCANCODE_5},
    KeyInfo{Key::Digit6, "6", SDL_SCANCODE_6},
    KeyInfo{Key::Digit7, "7", SDL_SCANCODE_7},
    KeyInfo{Key::Digit8, "8", SDL_SCANCODE_8},
    KeyInfo{Key::Digit9, "9", SDL_SCANCODE_9},
    KeyInfo{Key::Up, "Up", SDL_SCANCODE_UP},
    KeyInfo{Key::Down, "Down", SDL_SCANCODE_DOWN},
    KeyInfo{Key::Left, "Left", SDL_SCANCODE_LEFT},
    KeyInfo{Key::Right, "Right", SDL_SCANCODE_RIGHT},
    KeyInfo{Key::Space, "Space", SDL_SCANCODE_SPACE},
    KeyInfo{Key::Return, "Return", SDL_SCANCODE_RETURN},
    KeyInfo{Key::Escape, "Escape", SDL_SCANCODE_ESCAPE},
    KeyInfo{Key::Backspace, "Backspace", SDL_SCANCODE_BACKSPACE},
    KeyInfo{Key::Tab, "Tab", SDL_SCANCODE_TAB},
    KeyInfo{Key::Delete, "Delete", SDL_SCANCODE_DELETE},
    KeyInfo{Key::Insert, "Insert", SDL_SCANCODE_INSERT},
    KeyInfo{Key::Home, "Home", SDL_SCANCODE_HOME},
    KeyInfo{Key::End, "End", SDL_SCANCODE_END},
    KeyInfo{Key::PageUp, "PageUp", SDL_SCANCODE_PAGEUP},
    KeyInfo{Key::PageDown, "PageDown", SDL_SCANCODE_PAGEDOWN},
    KeyInfo{Key::LeftShift, "LeftShift", SDL_SCANCODE_LSHIFT},
    KeyInfo{Key::RightShift, "RightShift", SDL_SCANCODE_RSHIFT},
    KeyInfo{Key::LeftControl, "LeftControl", SDL_SCANCODE_LCTRL},
    KeyInfo{Key::RightControl, "RightControl", SDL_SCANCODE_RCTRL},
    KeyInfo{Key::LeftAlt, "LeftAlt", SDL_SCANCODE_LALT},
    KeyInfo{Key::RightAlt, "RightAlt", SDL_SCANCODE_RALT},
    KeyInfo{Key::F1, "F1", SDL_SCANCODE_F1},
    KeyInfo{Key::F2, "F2", SDL_SCANCODE_F2},
    KeyInfo{Key::F3, "F3", SDL_SCANCODE_F3},
    KeyInfo{Key::F4, "F4", SDL_SCANCODE_F4},
    KeyInfo{Key::F5, "F5", SDL_SCANCODE_F5},
    KeyInfo{Key::F6, "F6", SDL_SCANCODE_F6},
    KeyInfo{Key::F7, "F7", SDL_SCANCODE_F7},
    KeyInfo{Key::F8, "F8", SDL_SCANCODE_F8},
    KeyInfo{Key::F9, "F9", SDL_SCANCODE_F9},
    KeyInfo{Key::F10, "F10", SDL_SCANCODE_F10},
    KeyInfo{Key::F11, "F11", SDL_SCANCODE_F11},
    KeyInfo{Key::F12, "F12", SDL_SCANCODE_F12},
};
// Key::None is 0 and Count follows the last key, so Count - 1 is the number of real keys: 26
// letters + 10 digits + 4 arrows + 11 editing keys + 6 modifiers + 12 function keys = 69. A key
// added to the enum without a row here stops the build.
static_assert(kKeys.size() == static_cast<size_t>(Key::Count) - 1, "every key has a name and a scancode");

// Comparing lengths first rejects prefixes ("F1" against "F12") and keeps b[i] in range in the
// loop.
bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts to unsigned char matter: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view KeyName(Key key) {
    for (const KeyInfo& k : kKeys)
        if (k.key == key) return k.name;
    // Reached for Key::None, and also for Key::Count or an integer cast to Key that has no row.
    return "None";
}

// "pageup" and "PAGEUP" both give Key::PageUp. The text "None" gives an empty optional, not
// Key::None, because no row carries that name; KeyName's fallback therefore does not convert back.
std::optional<Key> KeyFromName(std::string_view name) {
    for (const KeyInfo& k : kKeys)
        if (SameNoCase(k.name, name)) return k.key;
    return std::nullopt;
}

// Takes a plain int, which keeps SDL headers out of Key.h; the comparison promotes the table's
// scancode to an integer.
Key KeyFromScancode(int scancode) {
    for (const KeyInfo& k : kKeys)
        if (k.scancode == scancode) return k.key;
    return Key::None;
}

}  // namespace vorn
