#pragma once
// A picture: an SVG rasterised for the current pixel density (again when the density changes a
// lot), or a fixed bitmap. Its pivot is the origin of its SVG coordinates; the viewBox is in
// world units x 100. Textures and the derived bitmaps (hit-flash silhouette, hue-rotated
// copies per whole degree) are made on first use.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

struct SDL_Surface;

namespace vorn {

// Extent around the pivot, in world units (y up).
struct PictureBounds {
    float left = 0, bottom = 0, right = 0, top = 0;
    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
};

enum class PictureVariant : uint8_t { Normal, Flash, Additive };

class Picture {
public:
    // Null with a message naming the path when the text is not a usable SVG.
    static std::shared_ptr<Picture> FromSvg(std::string path, std::string svgText, std::string& error);
    // Takes the surface. pivotPixels is measured from the top-left corner.
    static std::shared_ptr<Picture> FromBitmap(std::string path, SDL_Surface* surface, float pixelsPerUnit,
                                               Vec2 pivotPixels);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    const std::string& Path() const { return m_Path; }
    // The file name without folder and extension: "Sun_25".
    const std::string& Name() const { return m_Name; }
    // The number after the last "_" of the name (code reads sizes and kinds from it).
    std::optional<int> NameNumber() const;
    const PictureBounds& Bounds() const { return m_Bounds; }
    bool IsVector() const { return !m_Svg.empty(); }

    // The texture for drawing at this density; 0 when the backend draws no pixels or the
    // picture cannot be rasterised.
    TextureId Texture(RenderBackend& backend, float pixelsPerUnit, PictureVariant variant,
                      int hueDegrees = 0);
    // The pixels (RGBA32) for this density, rasterising first when needed.
    const SDL_Surface* Pixels(float pixelsPerUnit);
    // Pixels per world unit of the current raster; 0 before the first.
    float RasterDensity() const { return m_Density; }
    void ReleaseTextures(RenderBackend& backend);

    // Re-rasterise only when the density moves this far from the current raster.
    static constexpr float kRedrawRatio = 1.25f;
    static constexpr int kMaxPixels = 4096;

private:
    Picture() = default;
    bool EnsureRaster(float pixelsPerUnit);
    // Forgets every texture; destroys them too when the owner is given.
    void DropTextures(RenderBackend* owner);
    TextureId MakeTexture(RenderBackend& backend, PictureVariant variant, int hue);

    struct Entry {
        TextureId id = 0;
        uint64_t lastUse = 0;
    };

    std::string m_Path;
    std::string m_Name;
    std::string m_Svg;
    float m_ViewX = 0, m_ViewY = 0;  // viewBox origin in SVG units
    PictureBounds m_Bounds;
    SDL_Surface* m_Pixels = nullptr;
    float m_Density = 0;
    bool m_RasterFailed = false;
    bool m_TexturesStale = false;  // the pixels changed since the textures were made

    uint64_t m_TextureSerial = 0;  // the backend the textures below belong to
    Entry m_Base[3];
    std::map<int, Entry> m_Hued;  // key: variant * 360 + degrees
    uint64_t m_UseClock = 0;
};

}  // namespace vorn
