/*
 * Stands in for a real renderer by accepting the same calls and adding up frames, draw calls,
 * vertices and triangles.
 */
#pragma once
// A backend without a device: it keeps an output size and counts what would be drawn.
#include "engine/render/RenderBackend.h"

namespace vorn {

class NullRenderBackend final : public RenderBackend {
public:
    explicit NullRenderBackend(PixelSize size = {1920, 1080}) : m_Size(size) {}

    void SetOutputSize(PixelSize size) { m_Size = size; }

    // Tells callers not to rely on textures: Picture::Texture returns 0 without rasterising, while
    // ParticleEmitter still submits its quads so they are counted.
    bool DrawsPixels() const override { return false; }
    PixelSize OutputSize() const override { return m_Size; }
    // Hands out a new non-zero id on each call, starting at 1, so callers do not take it for a
    // failure.
    TextureId CreateTexture(SDL_Surface&, BlendMode) override { return ++m_LastTexture; }
    void DestroyTexture(TextureId) override {}
    void BeginFrame(Color) override { ++m_Frames; }
    void SetClip(const SDL_Rect*) override {}
    void DrawGeometry(TextureId, const SDL_Vertex*, int vertexCount, const int*, int indexCount) override {
        ++m_DrawCalls;
        m_Vertices += vertexCount;
        // Expects a triangle list: a quad's 6 indices count as 2 triangles.
        m_Triangles += indexCount / 3;
    }
    SDL_Surface* ReadPixels() override { return nullptr; }
    void EndFrame() override {}

    int64_t Frames() const { return m_Frames; }
    int64_t DrawCalls() const { return m_DrawCalls; }
    int64_t Vertices() const { return m_Vertices; }
    int64_t Triangles() const { return m_Triangles; }

private:
    PixelSize m_Size;
    TextureId m_LastTexture = 0;
    int64_t m_Frames = 0, m_DrawCalls = 0, m_Vertices = 0, m_Triangles = 0;
};

}  // namespace vorn
