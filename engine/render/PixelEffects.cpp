/*
 * Builds new RGBA32 surfaces pixel by pixel. The silhouette and the hue turn share one loop that
 * hands each source and target pixel to a small function, while the soft dot is computed from
 * distance alone. Sources are left unchanged, and a failed allocation comes back as null.
 */
#include "engine/render/PixelEffects.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

SDL_Surface* SameSize(const SDL_Surface& s) {
    return SDL_CreateRGBSurfaceWithFormat(0, s.w, s.h, 32, SDL_PIXELFORMAT_RGBA32);
}

// Rows are found through each surface's own pitch, because the two may pad their rows differently.
// The source must have 4 bytes per pixel, or the steps of 4 would run out of line.
template <class F>
SDL_Surface* MapPixels(const SDL_Surface& src, F&& f) {
    SDL_Surface* out = SameSize(src);
    if (!out) return nullptr;
    for (int y = 0; y < src.h; ++y) {
        auto* in = static_cast<const Uint8*>(src.pixels) + y * src.pitch;
        auto* px = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < src.w; ++x, in += 4, px += 4) f(in, px);
    }
    return out;
}

}  // namespace

SDL_Surface* ToRgba(SDL_Surface& any) {
    return SDL_ConvertSurfaceFormat(&any, SDL_PIXELFORMAT_RGBA32, 0);
}

SDL_Surface* MakeSilhouette(const SDL_Surface& rgba) {
    return MapPixels(rgba, [](const Uint8* in, Uint8* out) {
        out[0] = out[1] = out[2] = 255;
        out[3] = in[3];
    });
}

SDL_Surface* MakeHueRotated(const SDL_Surface& rgba, int degrees) {
    // Brings any angle into 0 to 359 before dividing, as % keeps the sign in C++: -90 becomes 270,
    // or 4.5 sixths.
    float turn = static_cast<float>(((degrees % 360) + 360) % 360) / 60.0f;
    return MapPixels(rgba, [turn](const Uint8* in, Uint8* out) {
        float r = in[0] / 255.0f, g = in[1] / 255.0f, b = in[2] / 255.0f;
        float max = std::max({r, g, b}), min = std::min({r, g, b});
        float chroma = max - min;
        out[3] = in[3];
        // Greys have no hue, and the division by chroma below would fail for them, so they are
        // copied.
        if (chroma <= 0) {
            out[0] = in[0], out[1] = in[1], out[2] = in[2];
            return;
        }
        // Hue in sixths of a turn.
        float h;
        if (max == r)
            h = std::fmod((g - b) / chroma + 6.0f, 6.0f);
        else if (max == g)
            h = (b - r) / chroma + 2.0f;
        else
            h = (r - g) / chroma + 4.0f;
        // Pure red turned by 120 degrees goes from 0 to 2, which lands in case 2 with x = 0 and
        // comes out pure green.
        h = std::fmod(h + turn, 6.0f);
        float x = chroma * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
        float rr = 0, gg = 0, bb = 0;
        switch (static_cast<int>(h)) {
            case 0:
                rr = chroma, gg = x;
                break;
            case 1:
                rr = x, gg = chroma;
                break;
            case 2:
                gg = chroma, bb = x;
                break;
            case 3:
                gg = x, bb = chroma;
                break;
            case 4:
                rr = x, bb = chroma;
                break;
            default:
                rr = chroma, bb = x;
                break;
        }
        auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        // Adding min back restores the original largest and smallest channel values, which is what
        // keeps saturation and value.
        out[0] = byte(rr + min), out[1] = byte(gg + min), out[2] = byte(bb + min);
    });
}

SDL_Surface* MakeSoftDot(int diameter) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, diameter, diameter, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    float radius = diameter * 0.5f;
    for (int y = 0; y < diameter; ++y) {
        auto* px = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < diameter; ++x, px += 4) {
            // Measures from pixel centres, so the dot is symmetric for odd and even diameters.
            float dx = (x + 0.5f - radius) / radius, dy = (y + 0.5f - radius) / radius;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            px[0] = px[1] = px[2] = 255;
            // Smooths the linear fade so it is flat at the centre and the rim: a = 0.25 gives
            // about 0.16, stored as 39. Colour stays white throughout because alpha is straight.
            px[3] = static_cast<Uint8>(a * a * (3 - 2 * a) * 255.0f);
        }
    }
    return out;
}

}  // namespace vorn
