/*
 * Cuts textured triangles that are too large for SDL's software renderer into smaller ones that
 * look the same. SplitForSoftware looks for the first triangle over the limit and leaves its
 * outputs alone if there is none. From there on, small triangles keep their indices, while large
 * ones go through Splitter, which halves their edges until each piece fits, lies outside the
 * visible rect or reaches the depth limit.
 */
#include "engine/render/SoftwareTriangleSplit.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

// Each level quarters the area: twelve cover any texture the pictures make on any screen.
constexpr int kMaxDepth = 12;

double TexelArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, PixelSize texture) {
    // SDL works in half pixels: the doubled area there is four times the one in pixels.
    double cross = std::abs(double(b.position.x - a.position.x) * double(c.position.y - a.position.y) -
                            double(b.position.y - a.position.y) * double(c.position.x - a.position.x)) *
                   4.0;
    double texel = 1;
    for (const SDL_Vertex* v : {&a, &b, &c})
        texel = std::max({texel, std::abs(double(v->tex_coord.x) * texture.w),
                          std::abs(double(v->tex_coord.y) * texture.h)});
    return cross * texel;
}

// Compares bounding boxes, so it may keep a slanted triangle that misses the rect but never drops
// one that shows.
bool OutsideOf(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_FRect& r) {
    float left = std::min({a.position.x, b.position.x, c.position.x});
    float right = std::max({a.position.x, b.position.x, c.position.x});
    float top = std::min({a.position.y, b.position.y, c.position.y});
    float bottom = std::max({a.position.y, b.position.y, c.position.y});
    return right < r.x || left > r.x + r.w || bottom < r.y || top > r.y + r.h;
}

// The sum is done in int, so 255 and 255 do not wrap; halves round up, and 10 with 11 gives 11.
Uint8 Mid(Uint8 a, Uint8 b) {
    return static_cast<Uint8>((a + b + 1) / 2);
}

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {Mid(a.color.r, b.color.r), Mid(a.color.g, b.color.g), Mid(a.color.b, b.color.b),
             Mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

struct Splitter {
    PixelSize texture;
    const SDL_FRect& visible;
    std::vector<SDL_Vertex>& vertices;
    std::vector<int>& indices;

    void Emit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
        int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }

    // The four children each have a quarter of the area and keep the winding. For the 814 case
    // above, one cut leaves three of the four just over the limit because they still reach texel
    // 814; a second cut brings those under it, making 13 pieces if all are visible.
    void Cut(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
        if (OutsideOf(a, b, c, visible)) return;
        if (TexelArea(a, b, c, texture) <= kSoftwareTexelAreaLimit) {
            Emit(a, b, c);
            return;
        }
        if (depth == kMaxDepth) return;  // still unsafe: dropping it beats a crash
        SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
        Cut(a, ab, ca, depth + 1);
        Cut(ab, b, bc, depth + 1);
        Cut(ca, bc, c, depth + 1);
        Cut(ab, bc, ca, depth + 1);
    }
};

}  // namespace

// The inputs must not point into the output vectors, which are cleared and grow while the inputs
// are still being read. Triangles keep their order, which matters for blending. The result can be
// true with no indices at all, when everything was cut away as out of view.
bool SplitForSoftware(std::span<const SDL_Vertex> vertices, std::span<const int> indices, PixelSize texture,
                      const SDL_FRect& visible, std::vector<SDL_Vertex>& outVertices,
                      std::vector<int>& outIndices) {
    size_t triangles = indices.size() / 3;
    auto corner = [&](size_t t, int k) -> const SDL_Vertex& { return vertices[indices[t * 3 + k]]; };
    size_t first = 0;
    while (first < triangles && TexelArea(corner(first, 0), corner(first, 1), corner(first, 2), texture) <=
                                    kSoftwareTexelAreaLimit)
        ++first;
    if (first == triangles) return false;

    outVertices.clear();
    outIndices.clear();
    // Triangles within the limit keep sharing their vertices.
    outVertices.assign(vertices.begin(), vertices.end());
    // The vertices were copied whole, so the original indices stay valid and cut pieces add theirs
    // behind them. With first at 2, the six indices of triangles 0 and 1 are taken over unchanged.
    outIndices.assign(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(first * 3));
    Splitter splitter{texture, visible, outVertices, outIndices};
    for (size_t t = first; t < triangles; ++t) {
        const SDL_Vertex &a = corner(t, 0), &b = corner(t, 1), &c = corner(t, 2);
        if (TexelArea(a, b, c, texture) <= kSoftwareTexelAreaLimit)
            outIndices.insert(outIndices.end(), {indices[t * 3], indices[t * 3 + 1], indices[t * 3 + 2]});
        else
            splitter.Cut(a, b, c, 0);
    }
    return true;
}

}  // namespace vorn
