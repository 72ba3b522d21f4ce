#pragma once
// What the sprite pass needs from a drawing device: textures, clipped textured triangles and a
// way to read the frame back. The SDL backend draws; the null backend only counts, for tests
// and headless runs.
#include <SDL_render.h>

#include <cstdint>

#include "engine/core/Math.h"

namespace vorn {

struct PixelSize {
    int w = 0, h = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

enum class BlendMode : uint8_t { Alpha, Additive };

// 0 draws untextured (solid colour) geometry.
using TextureId = uint32_t;

class RenderBackend {
public:
    RenderBackend();
    virtual ~RenderBackend() = default;
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // Unique per backend instance: textures are only valid for the backend that made them.
    uint64_t Serial() const { return m_Serial; }

    // False for the null backend: pictures then skip rasterising.
    virtual bool DrawsPixels() const = 0;
    virtual PixelSize OutputSize() const = 0;
    // True when presenting waits for the screen's refresh.
    virtual bool PresentsWithVsync() const { return false; }

    // The surface must be SDL_PIXELFORMAT_RGBA32 with straight alpha. 0 on failure.
    virtual TextureId CreateTexture(SDL_Surface& rgba, BlendMode blend) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    virtual void BeginFrame(Color clear) = 0;
    virtual void SetClip(const SDL_Rect* rect) = 0;  // null: the whole output
    virtual void DrawGeometry(TextureId texture, const SDL_Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount) = 0;
    // The frame drawn so far, as a new RGBA32 surface the caller frees; null when it cannot.
    virtual SDL_Surface* ReadPixels() = 0;
    virtual void EndFrame() = 0;

private:
    uint64_t m_Serial;
};

}  // namespace vorn
