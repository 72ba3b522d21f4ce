#pragma once
// What a renderer draws into during the sprite pass: world or screen geometry, batched into as
// few SDL_RenderGeometry calls as the texture and clip changes allow. Buffers keep their
// capacity between frames, so drawing does not allocate.
#include <optional>
#include <span>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/RenderBackend.h"

namespace vorn {

struct DrawStats {
    int renderers = 0;
    int quads = 0;
    int batches = 0;
};

class DrawContext {
public:
    DrawContext();

    void Begin(RenderBackend& backend, const CameraView& view);
    void End();  // flushes

    RenderBackend& Backend() const { return *m_Backend; }
    const CameraView& View() const { return m_View; }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    Vec2 ToScreen(Vec2 world) const { return m_View.WorldToScreen(world); }

    // Everything drawn until the next call is clipped to the rectangle (screen pixels).
    void SetClip(const std::optional<SDL_Rect>& clip);

    // Corners in world units, in order bottom-left, bottom-right, top-right, top-left, with
    // their texture coordinates.
    // snapToPixels puts the corners on whole pixels: tiles laid side by side then share their
    // edges exactly, where a renderer cutting a rectangle's corner and width to whole pixels
    // apart would leave a column between them.
    void Quad(TextureId texture, const Vec2 (&world)[4], const SDL_FPoint (&uv)[4], SDL_Color color,
              bool snapToPixels = false);
    // Vertices already in screen pixels; indices refer to this call's vertices.
    void Mesh(TextureId texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);

    // A shared vertex list for callers building meshes (waves, particles) without allocating.
    std::vector<SDL_Vertex>& Scratch() {
        m_Scratch.clear();
        return m_Scratch;
    }
    std::vector<int>& ScratchIndices() {
        m_ScratchIndices.clear();
        return m_ScratchIndices;
    }

    void CountRenderer() { ++m_Stats.renderers; }
    const DrawStats& Stats() const { return m_Stats; }

    static SDL_Color ToSdl(Color c);

private:
    void Flush();
    void Prepare(TextureId texture, size_t vertices);

    RenderBackend* m_Backend = nullptr;
    CameraView m_View;
    float m_PixelsPerUnit = 1;
    TextureId m_Texture = 0;
    std::optional<SDL_Rect> m_Clip;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
    std::vector<SDL_Vertex> m_Scratch;
    std::vector<int> m_ScratchIndices;
    DrawStats m_Stats;
};

}  // namespace vorn
