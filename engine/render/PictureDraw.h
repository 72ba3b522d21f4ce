#pragma once
// Draws a picture with a colour and a material: the shared path of sprites, movie-clip parts
// and UI images. The material's shader decides how the colour's fourth channel is read; the
// hue turns the picture's colours; the wave bends it; the creature flash lays a white
// silhouette over it, added in proportion to the flash strength.
#include "engine/core/Math.h"

namespace vorn {

class DrawContext;
class Material;
class Picture;

// How bright a full-strength hit flash makes a picture: the share of white added.
inline constexpr float kFlashBrightness = 0.4f;

// `toWorld` maps the picture's own units (pivot at the origin, y up) to the world.
void DrawPicture(DrawContext& context, Picture& picture, const Affine2& toWorld, Color color,
                 const Material* material);
// Repeats the picture at its own size over an area of `size` local units, keeping the pivot at
// the same relative place; the last row and column are cut.
void DrawPictureTiled(DrawContext& context, Picture& picture, const Affine2& toWorld, Vec2 size, Color color,
                      const Material* material);

}  // namespace vorn
