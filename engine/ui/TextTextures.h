#pragma once
// The textures of one text's runs: each run rendered once, in white, at the screen's pixel size
// (so text stays sharp at any window size), and tinted per draw (colours, outlines, fades).
// Made again only when the layout, the pixel size or the drawing device changes.
#include <cstdint>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/ui/TextLayout.h"

namespace vorn {

class TextTextures {
public:
    struct Entry {
        TextureId texture = 0;
        float width = 0, height = 0;  // in canvas pixels
    };

    TextTextures() = default;
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Entries parallel to the layout's runs; layoutSerial tells when the layout changed.
    const std::vector<Entry>& Get(RenderBackend& backend, const TextLayoutResult& layout,
                                  uint64_t layoutSerial, int fontSize, float screenScale);
    void Release();

    static constexpr float kRedrawRatio = 1.25f;

private:
    std::vector<Entry> m_Entries;
    RenderBackend* m_Backend = nullptr;
    uint64_t m_BackendSerial = 0;
    uint64_t m_LayoutSerial = 0;
    int m_PixelSize = 0;
};

}  // namespace vorn
