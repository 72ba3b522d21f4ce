#pragma once
// Bitmaps derived on the CPU from a picture's pixels, for effects the SDL renderer cannot do
// with colour modulation alone. All take and return SDL_PIXELFORMAT_RGBA32 surfaces with
// straight alpha; the caller frees what is returned.
struct SDL_Surface;

namespace vorn {

// White where the picture is, with its alpha: the hit flash drawn additively over it.
SDL_Surface* MakeSilhouette(const SDL_Surface& rgba);
// Every pixel's hue turned by the given degrees, saturation and value kept.
SDL_Surface* MakeHueRotated(const SDL_Surface& rgba, int degrees);
// A white disc fading out towards its rim: the default particle.
SDL_Surface* MakeSoftDot(int diameter);
// Converts any surface to RGBA32; null on failure. Does not free the input.
SDL_Surface* ToRgba(SDL_Surface& any);

}  // namespace vorn
