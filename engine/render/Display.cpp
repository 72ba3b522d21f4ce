/*
 * Puts one SDL window, or just a stored size when there is no window, behind the same interface.
 * The open functions start SDL video, create the window and hand both to a Display, whose
 * destructor releases them. New sizes are announced through Resized, both after a mode switch and
 * from HandleEvent, while focus changes pass through SetFocus, which drops repeats. Addresses and
 * local files are checked before they go to SDL_OpenURL.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/BareX11Window.h"
#include "engine/render/RenderModule.h"

namespace vorn {

// Without a window, size queries return this value, and the mode switches only change and announce
// it.
Display::Display(PixelSize size) : m_Size(size) {}

// Takes over the window; ownsVideo makes the destructor also undo one start of the video
// subsystem.
Display::Display(SDL_Window* window, bool ownsVideo) : m_Window(window), m_OwnsVideo(ownsVideo) {}

Display* Display::Main() {
    Runtime* runtime = Runtime::TryCurrent();
    RenderModule* module = runtime ? runtime->GetModule<RenderModule>() : nullptr;
    return module ? &module->GetDisplay() : nullptr;
}

Display::~Display() {
    // The window must go before the subsystem it lives in. SDL counts the starts of a subsystem,
    // so the quit below gives back only this display's own.
    if (m_Window) SDL_DestroyWindow(m_Window);
    if (m_OwnsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Display> Display::OpenWindow(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        // No Display exists yet whose destructor could undo the start, so it is undone here, after
        // the error text has been read.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 320, 240);
    return std::unique_ptr<Display>(new Display(window, true));
}

// When video already runs, its driver is kept and the second start only raises SDL's count, which
// keeps the destructor's quit balanced.
std::unique_ptr<Display> Display::OpenOffscreen(PixelSize size, std::string& error) {
    bool started = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!started) {
        // The offscreen driver needs no display server; the hint only decides this start.
        const char* previous = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // Copied because setting the hint may free the string that `previous` points to;
        // afterwards the pointer serves only as a null test.
        std::string kept = previous ? previous : "";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, previous ? kept.c_str() : nullptr);
        if (failed) {
            error = std::string("cannot start the offscreen video driver: ") + SDL_GetError();
            return nullptr;
        }
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow("Vorn", 0, 0, size.w, size.h, SDL_WINDOW_HIDDEN);
    if (!window) {
        error = std::string("cannot open an offscreen window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<Display>(new Display(window, true));
}

PixelSize Display::WindowSize() const {
    if (!m_Window) return m_Size;
    PixelSize size;
    SDL_GetWindowSize(m_Window, &size.w, &size.h);
    return size;
}

PixelSize Display::DrawableSize() const {
    if (!m_Window) return m_Size;
    PixelSize size;
    // The renderer's output size comes first, as that is what gets drawn to. Without a renderer
    // the window's size in pixels is used, which can be larger than WindowSize on a high-density
    // screen.
    if (SDL_Renderer* renderer = SDL_GetRenderer(m_Window)) {
        SDL_GetRendererOutputSize(renderer, &size.w, &size.h);
        return size;
    }
    SDL_GetWindowSizeInPixels(m_Window, &size.w, &size.h);
    return size;
}

std::vector<DisplayMode> Display::FullscreenModes() const {
    std::vector<DisplayMode> modes;
    if (!m_Window) {
        modes.push_back({m_Size.w, m_Size.h});
        return modes;
    }
    int index = SDL_GetWindowDisplayIndex(m_Window);
    if (index < 0) index = 0;
    int count = SDL_GetNumDisplayModes(index);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(index, i, &mode) != 0) continue;
        DisplayMode m{mode.w, mode.h};
        // SDL lists the same size again for other refresh rates and pixel formats; only the first
        // of them is kept.
        if (std::find(modes.begin(), modes.end(), m) == modes.end()) modes.push_back(m);
    }
    // Largest area first, and the wider one on a tie: 1600x900 and 1200x1200 both have 1440000
    // pixels, so 1600x900 leads.
    std::sort(modes.begin(), modes.end(), [](const DisplayMode& a, const DisplayMode& b) {
        return a.width * a.height != b.width * b.height ? a.width * a.height > b.width * b.height
                                                        : a.width > b.width;
    });
    return modes;
}

bool Display::SetFullscreen(DisplayMode mode) {
    if (!m_Window) {
        m_Size = {mode.width, mode.height};
        m_Fullscreen = true;
        Resized.Invoke(m_Size);
        return true;
    }
    // A zero format and refresh rate leave the choice to SDL, which then prefers the desktop's.
    // The search finds nothing when every mode is smaller than the request.
    SDL_DisplayMode wanted{0, mode.width, mode.height, 0, nullptr};
    SDL_DisplayMode closest;
    int index = std::max(0, SDL_GetWindowDisplayIndex(m_Window));
    if (!SDL_GetClosestDisplayMode(index, &wanted, &closest)) {
        Log::Warn("no full-screen mode near " + std::to_string(mode.width) + "x" +
                  std::to_string(mode.height));
        return false;
    }
    // The mode is set first because the switch to full screen uses it.
    if (SDL_SetWindowDisplayMode(m_Window, &closest) != 0 ||
        SDL_SetWindowFullscreen(m_Window, SDL_WINDOW_FULLSCREEN) != 0) {
        Log::Warn(std::string("cannot switch to full screen: ") + SDL_GetError());
        return false;
    }
    m_Fullscreen = true;
    Switched();
    return true;
}

bool Display::SetWindowed(int width, int height) {
    if (!m_Window) {
        m_Size = {width, height};
        m_Fullscreen = false;
        Resized.Invoke(m_Size);
        return true;
    }
    // Full screen is left first, so that the size and position below apply to an ordinary window.
    if (SDL_SetWindowFullscreen(m_Window, 0) != 0) {
        Log::Warn(std::string("cannot leave full screen: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowSize(m_Window, width, height);
    SDL_SetWindowPosition(m_Window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    m_Fullscreen = false;
    Switched();
    return true;
}

void Display::Switched() {
    // The window's own size events may come late or not at all (no window manager): the
    // new size is fetched now and announced either way.
    if (FitBareX11Window(m_Window)) SDL_PumpEvents();
    SDL_PumpEvents();
    // The events pumped above stay queued for HandleEvent, so listeners may hear the same size
    // twice and must cope with that.
    Resized.Invoke(DrawableSize());
}

void Display::SetFocus(bool focused) {
    // Minimising can bring both a focus-lost and a minimised event; listeners then hear of it
    // once.
    if (focused == m_Focused) return;
    m_Focused = focused;
    FocusChanged.Invoke(focused);
}

void Display::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT || !m_Window || event.window.windowID != SDL_GetWindowID(m_Window))
        return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // A gain that arrives while minimised is ignored; the restore case below makes up for
            // it.
            if (!m_Minimised) SetFocus(true);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            m_Minimised = true;
            SetFocus(false);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            m_Minimised = false;
            // The focus event may have come before this one and been ignored, so the window's
            // present state is asked instead.
            if (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_INPUT_FOCUS) SetFocus(true);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Resized.Invoke(DrawableSize());
            break;
        default:
            break;
    }
}

bool Display::IsWebAddress(std::string_view url) {
    // Only the address is lowered, so the prefix must be given in lower case.
    auto startsWithNoCase = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    std::string_view rest;
    if (startsWithNoCase("https://"))
        rest = url.substr(8);
    else if (startsWithNoCase("http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false;
    // One space, control character, quote or backslash anywhere refuses the address. The unsigned
    // cast keeps bytes above 0x7f, as in UTF-8 text, from counting as negative and so as control
    // characters.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\';
    });
}

bool Display::OpenLocalFile(const std::string& absolutePath, std::string* error) {
    if (absolutePath.empty() || absolutePath.front() != '/') {
        if (error) *error = "not an absolute path";
        return false;
    }
    if (SDL_OpenURL(("file://" + absolutePath).c_str()) != 0) {
        if (error) *error = SDL_GetError();
        Log::Warn(std::string("cannot open the browser: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Display::OpenUrl(std::string_view url, std::string* error) {
    if (!IsWebAddress(url)) {
        if (error) *error = "only http and https addresses can be opened";
        Log::Warn("refused to open '" + std::string(url) + "': not a web address");
        return false;
    }
    // A string_view need not end in a null character, which SDL's C interface requires, hence the
    // copy.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        if (error) *error = SDL_GetError();
        Log::Warn(std::string("cannot open the browser: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace vorn
