/*
 * Moves, resizes and raises an X11 window directly through Xlib, but only when a property on the
 * root window shows no window manager at work. The size comes from SDL, which must already hold
 * the wanted one. In builds without X11 support the function just returns false.
 */
#include "engine/render/BareX11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(VORN_HAVE_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace vorn {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(VORN_HAVE_X11)
namespace {

// A window manager that follows the desktop conventions names its check window on the root.
bool WindowManagerRuns(::Display* display) {
    // True asks for the atom only if it already exists; if it does not, no manager can have set
    // the property.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                    &format, &count, &after, &data);
    // A property that is not set still gives Success, with type None and count 0, so the status
    // alone proves nothing.
    bool runs = status == Success && type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return runs;
}

}  // namespace

bool FitBareX11Window(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version, so it must be filled in before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    ::Display* display = info.info.x11.display;
    if (!display || WindowManagerRuns(display)) return false;
    SDL_Rect place{0, 0, 0, 0};
    SDL_GetWindowSize(window, &place.w, &place.h);
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(SDL_max(0, SDL_GetWindowDisplayIndex(window)), &bounds) == 0) {
            place.x = bounds.x;
            place.y = bounds.y;
        }
    } else {
        SDL_GetWindowPosition(window, &place.x, &place.y);
    }
    if (place.w <= 0 || place.h <= 0) return false;
    XMoveResizeWindow(display, info.info.x11.window, place.x, place.y, static_cast<unsigned>(place.w),
                      static_cast<unsigned>(place.h));
    XRaiseWindow(display, info.info.x11.window);
    // Waits until the server has handled the requests; False keeps the queued events for SDL to
    // read.
    XSync(display, False);
    return true;
}
#else
bool FitBareX11Window(SDL_Window*) {
    return false;
}
#endif

}  // namespace vorn
