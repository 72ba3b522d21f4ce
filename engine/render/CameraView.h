#pragma once
// The world-to-screen mapping of an orthographic camera over the picture area of an output.
// Screen positions are output pixels, origin top-left, y down; world y points up.
#include <SDL_rect.h>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace vorn {

// The shapes the picture is drawn in. An output narrower or wider than these gets bars
// (above and below, or left and right) rather than a cropped or stretched picture.
inline constexpr float kNarrowestPictureAspect = 4.0f / 3.0f;
inline constexpr float kWidestPictureAspect = 21.0f / 9.0f;

// The centred part of an output the picture fills: the whole output between 4:3 and 21:9.
SDL_Rect PictureArea(PixelSize output);

struct CameraView {
    Vec2 center;
    float halfHeight = 6;
    // The picture area: its size, and its top-left corner on the output.
    PixelSize output{1920, 1080};
    Vec2 origin{};

    void SetArea(const SDL_Rect& area) {
        output = {area.w, area.h};
        origin = {static_cast<float>(area.x), static_cast<float>(area.y)};
    }

    float PixelsPerUnit() const { return output.h > 0 ? static_cast<float>(output.h) / (2 * halfHeight) : 1; }
    float Aspect() const {
        return output.h > 0 ? static_cast<float>(output.w) / static_cast<float>(output.h) : 1;
    }
    float HalfWidth() const { return halfHeight * Aspect(); }

    Vec2 WorldToScreen(Vec2 world) const {
        float ppu = PixelsPerUnit();
        return {origin.x + output.w * 0.5f + (world.x - center.x) * ppu,
                origin.y + output.h * 0.5f - (world.y - center.y) * ppu};
    }
    Vec2 ScreenToWorld(Vec2 screen) const {
        float ppu = PixelsPerUnit();
        return {center.x + (screen.x - origin.x - output.w * 0.5f) / ppu,
                center.y - (screen.y - origin.y - output.h * 0.5f) / ppu};
    }
};

}  // namespace vorn
