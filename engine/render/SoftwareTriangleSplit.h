#pragma once
// SDL's software renderer maps texture coordinates with 32-bit products of a triangle's
// doubled area (in half-pixel fixed point) and the absolute texel coordinates of its corners.
// Once that passes 2^31, around a 814-pixel square quad of a picture of the same size, it
// reads outside the texture and crashes. Triangles past a safe share of that are cut into
// smaller ones here; cuts wholly outside the visible rect are dropped, so the count stays
// bounded by what shows.
#include <SDL_render.h>

#include <span>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace vorn {

// Largest texel coordinate x doubled fixed-point area kept: a quarter of the overflow point,
// for the rounding SDL does when it snaps corners to half pixels.
inline constexpr double kSoftwareTexelAreaLimit = double(1u << 29);

// False when every triangle is within the limit (draw the input as it is). Otherwise fills
// the outputs with the triangles to draw instead; the cut triangles interpolate position,
// colour and texture coordinates, so the picture looks the same.
bool SplitForSoftware(std::span<const SDL_Vertex> vertices, std::span<const int> indices, PixelSize texture,
                      const SDL_FRect& visible, std::vector<SDL_Vertex>& outVertices,
                      std::vector<int>& outIndices);

}  // namespace vorn
