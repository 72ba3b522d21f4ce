#pragma once
// The world-to-screen mapping of an orthographic camera over an output of some pixel size.
// Screen positions are output pixels, origin top-left, y down; world y points up.
#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace vorn {

struct CameraView {
    Vec2 center;
    float halfHeight = 6;
    PixelSize output{1920, 1080};

    float PixelsPerUnit() const { return output.h > 0 ? static_cast<float>(output.h) / (2 * halfHeight) : 1; }
    float Aspect() const {
        return output.h > 0 ? static_cast<float>(output.w) / static_cast<float>(output.h) : 1;
    }
    float HalfWidth() const { return halfHeight * Aspect(); }

    Vec2 WorldToScreen(Vec2 world) const {
        float ppu = PixelsPerUnit();
        return {output.w * 0.5f + (world.x - center.x) * ppu, output.h * 0.5f - (world.y - center.y) * ppu};
    }
    Vec2 ScreenToWorld(Vec2 screen) const {
        float ppu = PixelsPerUnit();
        return {center.x + (screen.x - output.w * 0.5f) / ppu, center.y - (screen.y - output.h * 0.5f) / ppu};
    }
};

}  // namespace vorn
