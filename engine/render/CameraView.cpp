/*
 * Shrinks an output to the allowed range of aspects and centres the result.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>

namespace vorn {

SDL_Rect PictureArea(PixelSize output) {
    SDL_Rect area{0, 0, output.w, output.h};
    if (output.w <= 0 || output.h <= 0) return area;
    const float aspect = static_cast<float>(output.w) / static_cast<float>(output.h);
    // Too narrow: 1000x1000 keeps its width, gets height 750 and starts at y 125.
    if (aspect < kNarrowestPictureAspect) {
        area.h = std::max(1, static_cast<int>(std::lround(output.w / kNarrowestPictureAspect)));
        area.y = (output.h - area.h) / 2;
    } else if (aspect > kWidestPictureAspect) {
        // Too wide: 3000x1000 becomes 2333 wide, starting at x 333.
        area.w = std::max(1, static_cast<int>(std::lround(output.h * kWidestPictureAspect)));
        area.x = (output.w - area.w) / 2;
    }
    return area;
}

}  // namespace vorn
