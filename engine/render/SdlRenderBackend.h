#pragma once
// The SDL renderer backend: hardware accelerated in a window, or the software renderer (used
// for screenshots and pixel tests on the offscreen video driver). Render batching is forced on.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/SoftwareTriangleSplit.h"

struct SDL_Window;

namespace vorn {

class SdlRenderBackend final : public RenderBackend {
public:
    // Null with a message when SDL cannot make a renderer for the window.
    static std::unique_ptr<SdlRenderBackend> Create(SDL_Window* window, bool software, bool vsync,
                                                    std::string& error);
    ~SdlRenderBackend() override;

    SDL_Renderer* Native() const { return m_Renderer; }

    bool DrawsPixels() const override { return true; }
    PixelSize OutputSize() const override;
    TextureId CreateTexture(SDL_Surface& rgba, BlendMode blend) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(Color clear) override;
    bool PresentsWithVsync() const override { return m_Vsync; }
    void SetClip(const SDL_Rect* rect) override;
    void DrawGeometry(TextureId texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    SDL_Surface* ReadPixels() override;
    void EndFrame() override;

private:
    SdlRenderBackend(SDL_Renderer* renderer, bool software) : m_Renderer(renderer), m_Software(software) {}
    SDL_Texture* Lookup(TextureId id) const;

    SDL_Renderer* m_Renderer;
    bool m_Software;  // big textured triangles must be cut (see SoftwareTriangleSplit.h)
    std::optional<SDL_Rect> m_Clip;
    std::vector<SDL_Vertex> m_SplitVertices;
    std::vector<int> m_SplitIndices;
    std::vector<SDL_Texture*> m_Textures;  // slot id - 1; null where freed
    std::vector<TextureId> m_FreeSlots;
    bool m_ReportedGeometryError = false;
    bool m_Vsync = false;
};

}  // namespace vorn
