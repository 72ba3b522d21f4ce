/*
 * Holds one picture, from SVG text or a bitmap, and turns it into textures on request. Texture
 * first drops ids belonging to another backend, then has EnsureRaster provide pixels at a suitable
 * density, and finally returns a cached texture or makes one. SVG pictures can be rasterised again
 * as the density changes, while bitmaps keep the pixels they came with. Textures must be released
 * through the backend that made them, which m_TextureSerial records.
 */
#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/PixelEffects.h"
#include "engine/render/SvgScan.h"

namespace vorn {

namespace {

// Hue copies kept per picture beyond which the least recently drawn go.
constexpr size_t kMaxHueBytes = 24u << 20;

// Drops the folder and the last extension only: "art/leaf_3.svg" gives "leaf_3" and "a.b.png"
// gives "a.b".
std::string StemOf(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace

std::shared_ptr<Picture> Picture::FromSvg(std::string path, std::string svgText, std::string& error) {
    SvgScan scan = ScanSvg(svgText);
    if (!scan.error.empty()) {
        error = path + ":" + std::to_string(scan.errorLine) + ": " + scan.error;
        return nullptr;
    }
    const SvgElement& root = scan.elements.front();
    const std::string* viewBoxText = root.Attribute("viewBox");
    std::optional<SvgViewBox> viewBox = viewBoxText ? ParseViewBox(*viewBoxText) : std::nullopt;
    if (!viewBox) {
        error = path + ": the <svg> element needs a viewBox with a positive size";
        return nullptr;
    }
    std::shared_ptr<Picture> picture(new Picture());
    // The path is moved only now because the error messages above still need it; the name is then
    // taken from the moved copy.
    picture->m_Path = std::move(path);
    picture->m_Name = StemOf(picture->m_Path);
    picture->m_Svg = std::move(svgText);
    picture->m_ViewX = viewBox->x;
    picture->m_ViewY = viewBox->y;
    // SVG y points down; world y up.
    picture->m_Bounds = {viewBox->x / 100, -(viewBox->y + viewBox->height) / 100,
                         (viewBox->x + viewBox->width) / 100, -viewBox->y / 100};
    return picture;
}

// Takes ownership of the surface, which must not be null: it is either kept as the picture's
// pixels or freed after conversion. If conversion fails the picture is still returned, but without
// pixels.
std::shared_ptr<Picture> Picture::FromBitmap(std::string path, SDL_Surface* surface, float pixelsPerUnit,
                                             Vec2 pivotPixels) {
    std::shared_ptr<Picture> picture(new Picture());
    picture->m_Path = std::move(path);
    picture->m_Name = StemOf(picture->m_Path);
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32 ? surface : ToRgba(*surface);
    if (rgba != surface) SDL_FreeSurface(surface);
    picture->m_Pixels = rgba;
    picture->m_RasterFailed = rgba == nullptr;
    picture->m_Density = pixelsPerUnit;
    if (rgba) {
        float w = static_cast<float>(rgba->w), h = static_cast<float>(rgba->h);
        picture->m_Bounds = {-pivotPixels.x / pixelsPerUnit, -(h - pivotPixels.y) / pixelsPerUnit,
                             (w - pivotPixels.x) / pixelsPerUnit, pivotPixels.y / pixelsPerUnit};
    }
    return picture;
}

Picture::~Picture() {
    if (m_Pixels) SDL_FreeSurface(m_Pixels);
}

// Reads the number after the last underscore: "leaf_3" gives 3, while "leaf_" and "leaf_3b" give
// nothing because the whole tail has to be a number.
std::optional<int> Picture::NameNumber() const {
    size_t underscore = m_Name.rfind('_');
    if (underscore == std::string::npos || underscore + 1 >= m_Name.size()) return std::nullopt;
    const char* digits = m_Name.c_str() + underscore + 1;
    char* end = nullptr;
    long value = std::strtol(digits, &end, 10);
    if (end == digits || *end != '\0') return std::nullopt;
    return static_cast<int>(value);
}

// Returns whether there are pixels to draw, not whether they match the requested density exactly.
bool Picture::EnsureRaster(float pixelsPerUnit) {
    if (m_Svg.empty()) return m_Pixels != nullptr;  // bitmaps keep their pixels
    if (pixelsPerUnit <= 0) pixelsPerUnit = 1;
    if (m_Pixels) {
        float ratio = pixelsPerUnit / m_Density;
        // Small zoom changes in either direction reuse the raster; only a ratio outside this band
        // is worth drawing the SVG again.
        if (ratio < kRedrawRatio && ratio > 1 / kRedrawRatio) return true;
    } else if (m_RasterFailed) {
        // An SVG that failed with no earlier raster is not tried again, so its error is logged
        // once.
        return false;
    }
    float w = m_Bounds.Width() * pixelsPerUnit, h = m_Bounds.Height() * pixelsPerUnit;
    // Both sides shrink by one factor, so the longer one fits kMaxPixels and the proportions hold.
    // The density is scaled too, so that m_Density describes the raster really made.
    float shrink = std::min(1.0f, static_cast<float>(kMaxPixels) / std::max(w, h));
    pixelsPerUnit *= shrink;
    int pw = std::max(1, static_cast<int>(std::lround(w * shrink)));
    int ph = std::max(1, static_cast<int>(std::lround(h * shrink)));
    SDL_RWops* rw = SDL_RWFromConstMem(m_Svg.data(), static_cast<int>(m_Svg.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, pw, ph) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* rgba = raw ? ToRgba(*raw) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    if (!rgba) {
        if (!m_Pixels) {
            m_RasterFailed = true;
            Log::Error("picture " + m_Path + ": cannot be rasterised (" + IMG_GetError() + ")");
            return false;
        }
        return true;  // keep drawing the old raster
    }
    // The old raster is freed only once the new one exists, which is what lets a failed redraw
    // fall back on it.
    if (m_Pixels) SDL_FreeSurface(m_Pixels);
    m_Pixels = rgba;
    m_Density = pixelsPerUnit;
    // No backend is at hand here to destroy the old textures, so they are only marked; Texture
    // drops them on its next call.
    m_TexturesStale = true;
    return true;
}

const SDL_Surface* Picture::Pixels(float pixelsPerUnit) {
    return EnsureRaster(pixelsPerUnit) ? m_Pixels : nullptr;
}

// With a null owner the ids are just forgotten, not destroyed, because they mean nothing to any
// other backend.
void Picture::DropTextures(RenderBackend* owner) {
    auto drop = [&](Entry& e) {
        if (owner && e.id) owner->DestroyTexture(e.id);
        e = {};
    };
    for (Entry& e : m_Base) drop(e);
    for (auto& [key, e] : m_Hued) drop(e);
    m_Hued.clear();
}

void Picture::ReleaseTextures(RenderBackend& backend) {
    DropTextures(backend.Serial() == m_TextureSerial ? &backend : nullptr);
    m_TextureSerial = 0;
}

// Needs m_Pixels to be set, so EnsureRaster must have succeeded first. A flash ignores the hue, as
// its silhouette does not depend on it.
TextureId Picture::MakeTexture(RenderBackend& backend, PictureVariant variant, int hue) {
    SDL_Surface* derived = nullptr;
    if (variant == PictureVariant::Flash)
        derived = MakeSilhouette(*m_Pixels);
    else if (hue != 0)
        derived = MakeHueRotated(*m_Pixels, hue);
    SDL_Surface& source = derived ? *derived : *m_Pixels;
    BlendMode blend = variant == PictureVariant::Normal ? BlendMode::Alpha : BlendMode::Additive;
    TextureId id = backend.CreateTexture(source, blend);
    // The derived surface goes as soon as the texture is made, so CreateTexture must not hold on
    // to its pixels.
    if (derived) SDL_FreeSurface(derived);
    return id;
}

TextureId Picture::Texture(RenderBackend& backend, float pixelsPerUnit, PictureVariant variant, int hue) {
    if (!backend.DrawsPixels()) return 0;
    if (m_TextureSerial != backend.Serial()) {
        // Made by another backend, which frees its own textures.
        DropTextures(nullptr);
        m_TextureSerial = backend.Serial();
    }
    if (!EnsureRaster(pixelsPerUnit)) return 0;
    if (m_TexturesStale) {
        DropTextures(&backend);
        m_TexturesStale = false;
    }

    // Brings any hue into 0 to 359, so -90 and 270 share one texture.
    hue = variant == PictureVariant::Flash ? 0 : ((hue % 360) + 360) % 360;
    ++m_UseClock;
    if (hue == 0) {
        Entry& e = m_Base[static_cast<int>(variant)];
        if (!e.id) e.id = MakeTexture(backend, variant, 0);
        e.lastUse = m_UseClock;
        return e.id;
    }
    // Hue stays below 360, so each pair of variant and hue has its own key: variant 1 with hue 90
    // is 450.
    int key = static_cast<int>(variant) * 360 + hue;
    auto it = m_Hued.find(key);
    if (it == m_Hued.end()) {
        size_t bytes = static_cast<size_t>(m_Pixels->w) * static_cast<size_t>(m_Pixels->h) * 4;
        // The byte budget becomes a number of copies: 1024 by 1024 pixels take 4 MiB, so 24 MiB
        // holds 6. At least one is kept, even if it alone exceeds the budget.
        size_t keep = std::max<size_t>(1, kMaxHueBytes / std::max<size_t>(bytes, 1));
        // Evicting before the insertion leaves room for the new copy, so the count does not exceed
        // keep afterwards.
        while (m_Hued.size() >= keep) {
            auto oldest = std::min_element(m_Hued.begin(), m_Hued.end(), [](auto& a, auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
            if (oldest->second.id) backend.DestroyTexture(oldest->second.id);
            m_Hued.erase(oldest);
        }
        it = m_Hued.emplace(key, Entry{MakeTexture(backend, variant, hue), 0}).first;
    }
    it->second.lastUse = m_UseClock;
    return it->second.id;
}

}  // namespace vorn
