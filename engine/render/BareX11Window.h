#pragma once
// Under X11 with no window manager running, nobody honours SDL's full-screen request: SDL
// takes the window to be the size of the mode while the X window keeps its old size, so the
// picture is drawn zoomed and cut and clicks land in the wrong place. Moving and resizing the
// X window ourselves makes it what SDL believes it is.
struct SDL_Window;

namespace vorn {

// Gives the window the position and size SDL believes it has (the display's bounds when full
// screen) when it is an X11 window and no window manager runs. Returns whether it did.
bool FitBareX11Window(SDL_Window* window);

}  // namespace vorn
