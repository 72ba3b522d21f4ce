/*
 * Draws a picture either as one quad, as a bent strip, or as a grid of tiles. Each entry point
 * first folds the colour and material into a Look, then asks the picture for its textures at the
 * context's density, and only then builds geometry in the picture's local units. The normal
 * texture goes down first and the flash silhouette over it with the same geometry. Tiles ignore
 * the wave.
 */
#include "engine/render/PictureDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"

namespace vorn {

namespace {

// The limit is inclusive: 64 x 64 tiles still draw, while 65 x 64 draws nothing.
constexpr int kMaxTiles = 4096;
constexpr int kMaxWaveColumns = 48;

struct Look {
    Color tint;
    float flash = 0;
    int hue = 0;
    const SpriteWave* wave = nullptr;
};

// Without a material the colour is a plain tint and its alpha means opacity. Creature and Glow
// turn alpha into flash strength and force the tint opaque. With colour alpha 0.2 and material
// alpha 0.5, Creature multiplies them into a flash of 0.1, while Glow takes the larger of 0.2 and
// 1 - 0.5, giving 0.5. The wave pointer refers into the material, so the Look must not outlive it.
Look LookOf(Color color, const Material* material) {
    Look look;
    look.tint = color;
    if (!material) return look;
    Color m = material->Tint();
    look.tint = {color.r * m.r, color.g * m.g, color.b * m.b, color.a * m.a};
    if (material->GetShader() == Shader::Creature) {
        look.flash = Clamp01(look.tint.a);
        look.tint.a = 1;
    } else if (material->GetShader() == Shader::Glow) {
        look.flash = std::max(Clamp01(color.a), 1 - Clamp01(m.a));
        look.tint.a = 1;
    }
    look.hue = material->Hue();
    if (material->Wave().Active()) look.wave = &material->Wave();
    return look;
}

// The strength sits in the alpha of pure white: a flash of 0.5 gives alpha 0.2.
SDL_Color FlashColor(float flash) {
    return DrawContext::ToSdl({1, 1, 1, flash * kFlashBrightness});
}

void DrawWave(DrawContext& ctx, TextureId texture, TextureId flashTexture, const PictureBounds& b,
              const Affine2& toWorld, const Look& look) {
    const SpriteWave& wave = *look.wave;
    // Eight columns per wavelength keep the curve smooth: a picture 3 units wide with a wavelength
    // of 2 gets 12. Very short waves stop at the column limit and look coarser.
    int columns = std::clamp(static_cast<int>(std::ceil(b.Width() / wave.length * 8)), 1, kMaxWaveColumns);
    SDL_Color color = DrawContext::ToSdl(look.tint);
    std::vector<SDL_Vertex>& vertices = ctx.Scratch();
    std::vector<int>& indices = ctx.ScratchIndices();
    // Runs one step past the last column, because n columns have n + 1 edges. Each edge adds a
    // bottom and a top vertex, so column i starts at vertex i * 2.
    for (int i = 0; i <= columns; ++i) {
        float u = static_cast<float>(i) / static_cast<float>(columns);
        float x = Lerp(b.left, b.right, u);
        // The phase follows local x, and top and bottom move by the same amount, so the picture
        // shears up and down without changing height.
        float dy = wave.amplitude * std::sin(2 * kPi * (x / wave.length + wave.offset));
        Vec2 bottom = ctx.ToScreen(toWorld.Apply({x, b.bottom + dy}));
        Vec2 top = ctx.ToScreen(toWorld.Apply({x, b.top + dy}));
        vertices.push_back({{bottom.x, bottom.y}, color, {u, 1}});
        vertices.push_back({{top.x, top.y}, color, {u, 0}});
        if (i < columns) {
            int v = i * 2;
            for (int k : {v, v + 2, v + 3, v + 3, v + 1, v}) indices.push_back(k);
        }
    }
    ctx.Mesh(texture, vertices, indices);
    if (look.flash > 0 && flashTexture) {
        SDL_Color flash = FlashColor(look.flash);
        // Only the colours change; reusing positions and texture coordinates keeps the silhouette
        // exactly on the bent picture.
        for (SDL_Vertex& v : vertices) v.color = flash;
        ctx.Mesh(flashTexture, vertices, indices);
    }
}

void QuadPair(DrawContext& ctx, TextureId texture, TextureId flashTexture, const Vec2 (&local)[4],
              const SDL_FPoint (&uv)[4], const Affine2& toWorld, SDL_Color color, float flash,
              bool snapToPixels = false) {
    Vec2 world[4];
    for (int i = 0; i < 4; ++i) world[i] = toWorld.Apply(local[i]);
    ctx.Quad(texture, world, uv, color, snapToPixels);
    if (flash > 0 && flashTexture) ctx.Quad(flashTexture, world, uv, FlashColor(flash), snapToPixels);
}

// Textures for this look; false when the picture cannot be drawn on this backend.
bool Textures(DrawContext& ctx, Picture& picture, const Look& look, TextureId& texture, TextureId& flash) {
    RenderBackend& backend = ctx.Backend();
    float density = ctx.PixelsPerUnit();
    texture = picture.Texture(backend, density, PictureVariant::Normal, look.hue);
    flash = look.flash > 0 ? picture.Texture(backend, density, PictureVariant::Flash) : 0;
    // A backend that draws no pixels has no texture to offer, yet the geometry must still reach it
    // to be counted.
    return texture || !backend.DrawsPixels();
}

}  // namespace

void DrawPicture(DrawContext& ctx, Picture& picture, const Affine2& toWorld, Color color,
                 const Material* material) {
    Look look = LookOf(color, material);
    TextureId texture = 0, flash = 0;
    if (!Textures(ctx, picture, look, texture, flash)) return;
    const PictureBounds& b = picture.Bounds();
    if (look.wave) {
        DrawWave(ctx, texture, flash, b, toWorld, look);
        return;
    }
    const Vec2 local[4] = {{b.left, b.bottom}, {b.right, b.bottom}, {b.right, b.top}, {b.left, b.top}};
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    QuadPair(ctx, texture, flash, local, uv, toWorld, DrawContext::ToSdl(look.tint), look.flash);
}

void DrawPictureTiled(DrawContext& ctx, Picture& picture, const Affine2& toWorld, Vec2 size, Color color,
                      const Material* material) {
    const PictureBounds& b = picture.Bounds();
    if (size.x <= 0 || size.y <= 0 || b.Width() <= 0 || b.Height() <= 0) return;
    Look look = LookOf(color, material);
    TextureId texture = 0, flash = 0;
    if (!Textures(ctx, picture, look, texture, flash)) return;
    // Scales the pivot's relative place to the new area: a picture from -1 to 3 tiled over a width
    // of 10 starts at -2.5, a quarter of the way as before.
    float left = b.left / b.Width() * size.x, bottom = b.bottom / b.Height() * size.y;
    // The small allowance stops rounding from adding a sliver: a ratio of 3.00001 gives 3 columns,
    // while 3.2 still gives 4.
    int columns = static_cast<int>(std::ceil(size.x / b.Width() - 1e-4f));
    int rows = static_cast<int>(std::ceil(size.y / b.Height() - 1e-4f));
    if (columns * static_cast<long>(rows) > kMaxTiles) return;
    // All tiles with one texture, then the flash over them, so the tiles batch together.
    auto drawTiles = [&](TextureId tex, SDL_Color sdlColor) {
        for (int j = 0; j < rows; ++j) {
            float y0 = bottom + j * b.Height();
            float y1 = std::min(y0 + b.Height(), bottom + size.y);
            // A cut tile keeps its lower part. SDL refuses a whole batch for a coordinate
            // a rounding step outside 0..1, so they are clamped.
            float v0 = Clamp01(1 - (y1 - y0) / b.Height());
            for (int i = 0; i < columns; ++i) {
                float x0 = left + i * b.Width();
                float x1 = std::min(x0 + b.Width(), left + size.x);
                // The last column shows only the left part of the picture: with 1 unit left of a 2
                // unit tile, u1 is 0.5.
                float u1 = Clamp01((x1 - x0) / b.Width());
                const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
                const SDL_FPoint uv[4] = {{0, 1}, {u1, 1}, {u1, v0}, {0, v0}};
                // Flash is passed as 0 here because the silhouette gets its own pass over the
                // whole grid.
                QuadPair(ctx, tex, 0, local, uv, toWorld, sdlColor, 0, true);
            }
        }
    };
    drawTiles(texture, DrawContext::ToSdl(look.tint));
    if (look.flash > 0 && flash) drawTiles(flash, FlashColor(look.flash));
}

}  // namespace vorn
