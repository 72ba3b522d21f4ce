/*
 * Draws textured triangles through an SDL renderer and hands out numeric ids for its textures. A
 * frame runs from BeginFrame through SetClip and DrawGeometry calls to EndFrame, with ReadPixels
 * fitting in before EndFrame. The current clip is remembered because DrawGeometry needs it when a
 * software renderer requires large triangles to be cut.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace vorn {

namespace {
Uint8 ToByte(float v) {
    // Adding a half rounds to the nearest step: 0.5 gives 127.5, then 128, where plain truncation
    // would give 127.
    return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f);
}
}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Create(SDL_Window* window, bool software, bool vsync,
                                                           std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Without this SDL backs a software renderer's window with a GL texture, loading GL
    // libraries the screenshot path does not want.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (vsync && !software) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer && !software) {
        Log::Warn(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    // Geometry without a texture takes its blend mode from the renderer, so translucent plain
    // shapes depend on this.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Asked again of whatever renderer came: a fallback one may still wait for the screen.
    if (vsync && !software) SDL_RenderSetVSync(renderer, 1);
    SDL_RendererInfo info{};
    bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    // Taken from the renderer itself and not from the argument, because the fallback above may
    // have produced a software one, which needs its triangles cut. Reading the info after the
    // vsync request lets m_Vsync show what was really granted.
    bool isSoftware = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    auto backend = std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, isSoftware));
    backend->m_Vsync = known && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return backend;
}

SdlRenderBackend::~SdlRenderBackend() {
    // Textures go first, since SDL_DestroyRenderer frees those still attached and their pointers
    // would then be dead. The window is left to its owner.
    for (SDL_Texture* t : m_Textures)
        if (t) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(m_Renderer);
}

PixelSize SdlRenderBackend::OutputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(m_Renderer, &size.w, &size.h);
    return size;
}

// Ids are the slot index plus one, so the first texture gets id 1 and 0 is left to mean failure or
// no texture. Freed slots are reused, so an id must not be kept after DestroyTexture: it may soon
// name another picture.
TextureId SdlRenderBackend::CreateTexture(SDL_Surface& rgba, BlendMode blend) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_Renderer, &rgba);
    if (!texture) {
        Log::Error(std::string("cannot create a texture: ") + SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(texture, blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    if (!m_FreeSlots.empty()) {
        TextureId id = m_FreeSlots.back();
        m_FreeSlots.pop_back();
        m_Textures[id - 1] = texture;
        return id;
    }
    m_Textures.push_back(texture);
    return static_cast<TextureId>(m_Textures.size());
}

void SdlRenderBackend::DestroyTexture(TextureId id) {
    // Ids that are 0, out of range or already freed find nothing here, which keeps a slot from
    // entering the free list twice.
    if (SDL_Texture* t = Lookup(id)) {
        SDL_DestroyTexture(t);
        m_Textures[id - 1] = nullptr;
        m_FreeSlots.push_back(id);
    }
}

SDL_Texture* SdlRenderBackend::Lookup(TextureId id) const {
    return id > 0 && id <= m_Textures.size() ? m_Textures[id - 1] : nullptr;
}

void SdlRenderBackend::BeginFrame(Color clear) {
    // The whole output, as it is now: without a window manager a mode switch may leave the
    // viewport of the previous size behind, and the picture would be drawn zoomed and cut.
    SDL_RenderSetViewport(m_Renderer, nullptr);
    SetClip(nullptr);
    SDL_SetRenderDrawColor(m_Renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
    SDL_RenderClear(m_Renderer);
}

void SdlRenderBackend::SetClip(const SDL_Rect* rect) {
    SDL_RenderSetClipRect(m_Renderer, rect);
    // Copied, so the caller's rect need not outlive the call; DrawGeometry uses it as the visible
    // area.
    m_Clip = rect ? std::optional<SDL_Rect>(*rect) : std::nullopt;
}

void SdlRenderBackend::DrawGeometry(TextureId texture, const SDL_Vertex* vertices, int vertexCount,
                                    const int* indices, int indexCount) {
    SDL_Texture* sdlTexture = Lookup(texture);
    PixelSize texels;
    // Only indexed, textured triangles on a software renderer are checked. When SplitForSoftware
    // returns false, the caller's arrays are drawn as they are; otherwise the pointers move to the
    // member buffers, which the next split overwrites.
    if (m_Software && sdlTexture && indices && vertexCount > 0 && indexCount > 0 &&
        SDL_QueryTexture(sdlTexture, nullptr, nullptr, &texels.w, &texels.h) == 0) {
        PixelSize output = OutputSize();
        SDL_FRect visible =
            m_Clip ? SDL_FRect{float(m_Clip->x), float(m_Clip->y), float(m_Clip->w), float(m_Clip->h)}
                   : SDL_FRect{0, 0, float(output.w), float(output.h)};
        if (SplitForSoftware({vertices, size_t(vertexCount)}, {indices, size_t(indexCount)}, texels, visible,
                             m_SplitVertices, m_SplitIndices)) {
            // An empty vector may give a null data pointer, and SDL takes null indices to mean
            // drawing the vertices in sequence.
            if (m_SplitIndices.empty()) return;  // nothing of it shows
            vertices = m_SplitVertices.data();
            vertexCount = static_cast<int>(m_SplitVertices.size());
            indices = m_SplitIndices.data();
            indexCount = static_cast<int>(m_SplitIndices.size());
        }
    }
    if (SDL_RenderGeometry(m_Renderer, sdlTexture, vertices, vertexCount, indices, indexCount) != 0 &&
        !m_ReportedGeometryError) {
        m_ReportedGeometryError = true;  // once: it would repeat every frame
        Log::Error(std::string("SDL refused geometry: ") + SDL_GetError());
    }
}

SDL_Surface* SdlRenderBackend::ReadPixels() {
    PixelSize size = OutputSize();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SetClip(nullptr);
    // A null rect reads the whole viewport, which BeginFrame set to the full output, so it matches
    // the surface's size. The caller owns the surface that is returned.
    if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) !=
        0) {
        Log::Error(std::string("cannot read the frame: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

void SdlRenderBackend::EndFrame() {
    SDL_RenderPresent(m_Renderer);
}

}  // namespace vorn
