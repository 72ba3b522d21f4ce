/*
 * Keeps one entry per layout run and rebuilds the whole set when the cached key no longer fits.
 * Get compares the backend, its serial, the layout serial and the pixel size, and on a mismatch
 * calls Release before rendering the runs with SDL_ttf. Release hands textures back only to the
 * backend that made them, and forgets that backend so that the next Get rebuilds.
 */
#include "engine/ui/TextTextures.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Font.h"

namespace vorn {

TextTextures::~TextTextures() {
    Release();
}

void TextTextures::Release() {
    // The device may be gone already (end of run); its textures went with it then.
    if (m_Backend) {
        Runtime* rt = Runtime::TryCurrent();
        RenderModule* module = rt ? rt->GetModule<RenderModule>() : nullptr;
        // The pointers are compared before m_Backend is used, because it may point to a backend
        // that no longer exists.
        if (module && &module->Backend() == m_Backend && m_Backend->Serial() == m_BackendSerial)
            for (Entry& e : m_Entries)
                if (e.texture) m_Backend->DestroyTexture(e.texture);
    }
    m_Entries.clear();
    m_Backend = nullptr;
    m_LayoutSerial = 0;
}

const std::vector<TextTextures::Entry>& TextTextures::Get(RenderBackend& backend,
                                                          const TextLayoutResult& layout,
                                                          uint64_t layoutSerial, int fontSize,
                                                          float screenScale) {
    int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * screenScale)));
    // A text that grows or shrinks (a toast popping up) is rendered again only in steps, so
    // an animation does not rasterise it every frame.
    const bool sizeClose =
        m_PixelSize > 0 && pixelSize * kRedrawRatio >= m_PixelSize && pixelSize <= m_PixelSize * kRedrawRatio;
    // With the ratio of 1.25, textures made at 40 pixels serve sizes from 32 to 50.
    if (m_Backend == &backend && m_BackendSerial == backend.Serial() && m_LayoutSerial == layoutSerial &&
        sizeClose)
        return m_Entries;
    Release();
    m_Backend = &backend;
    m_BackendSerial = backend.Serial();
    m_LayoutSerial = layoutSerial;
    m_PixelSize = pixelSize;
    m_Entries.resize(layout.runs.size());
    if (!backend.DrawsPixels()) return m_Entries;
    // Size 32 at scale 1.5 renders at 48 pixels, so a texture 96 pixels wide counts as 64 on the
    // canvas.
    const float toCanvas = static_cast<float>(fontSize) / static_cast<float>(pixelSize);
    for (size_t i = 0; i < layout.runs.size(); ++i) {
        const TextRun& run = layout.runs[i];
        Font* font = FontLibrary::Get(pixelSize, run.bold);
        // A skipped run keeps its empty entry, so the indices still match the layout's runs.
        if (!font || run.text.empty()) continue;
        SDL_Surface* rendered =
            TTF_RenderUTF8_Blended(font->Handle(), run.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) continue;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!rgba) continue;
        Entry& e = m_Entries[i];
        e.texture = backend.CreateTexture(*rgba, BlendMode::Alpha);
        e.width = static_cast<float>(rgba->w) * toCanvas;
        e.height = static_cast<float>(rgba->h) * toCanvas;
        SDL_FreeSurface(rgba);
    }
    return m_Entries;
}

}  // namespace vorn
