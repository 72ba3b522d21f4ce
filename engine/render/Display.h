#pragma once
// The program's window: size and drawable size (sharp on high-DPI screens), full-screen modes
// and switching, focus lost and regained, and opening web addresses. Without a window (tests,
// headless runs) it keeps a fixed size and records what was asked of it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/RenderBackend.h"

struct SDL_Window;
union SDL_Event;

namespace vorn {

struct WindowOptions {
    std::string title = "Vorn";
    int width = 1280, height = 720;
    bool vsync = true;
};

struct DisplayMode {
    int width = 0, height = 0;
    constexpr bool operator==(const DisplayMode&) const = default;
};

class Display {
public:
    explicit Display(PixelSize size = {1920, 1080});
    static std::unique_ptr<Display> OpenWindow(const WindowOptions& options, std::string& error);
    static std::unique_ptr<Display> OpenOffscreen(PixelSize size, std::string& error);
    ~Display();
    Display(const Display&) = delete;

    // The display of the current runtime's render module; null without one.
    static Display* Main();
    Display& operator=(const Display&) = delete;

    SDL_Window* Window() const { return m_Window; }
    bool HasWindow() const { return m_Window != nullptr; }

    // In screen points; the drawable size is in pixels (twice as large on a 2x screen).
    PixelSize WindowSize() const;
    PixelSize DrawableSize() const;

    // Resolutions the screen offers for full screen, largest first, each size once.
    std::vector<DisplayMode> FullscreenModes() const;
    bool SetFullscreen(DisplayMode mode);
    bool SetWindowed(int width, int height);
    bool IsFullscreen() const { return m_Fullscreen; }

    bool HasFocus() const { return m_Focused; }
    // The window's focus changed (from its events, or a replayed run's script).
    void SetFocus(bool focused);
    Event<bool> FocusChanged;  // the new state
    Event<PixelSize> Resized;  // the new drawable size

    // Window events from the event loop; other events are ignored.
    void HandleEvent(const SDL_Event& event);

    // Opens an http or https address in the user's browser. Other schemes are refused: an
    // address from content or a save must not start programs or open local files.
    static bool OpenUrl(std::string_view url, std::string* error = nullptr);
    static bool IsWebAddress(std::string_view url);
    // Opens a local file (an absolute path to an existing file) in the user's browser. Which
    // files may be opened is the caller's decision.
    static bool OpenLocalFile(const std::string& absolutePath, std::string* error = nullptr);

private:
    Display(SDL_Window* window, bool ownsVideo);
    void Switched();

    SDL_Window* m_Window = nullptr;
    bool m_OwnsVideo = false;
    PixelSize m_Size;  // without a window
    bool m_Fullscreen = false;
    bool m_Focused = true;
    bool m_Minimised = false;
};

}  // namespace vorn
