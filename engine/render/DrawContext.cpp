/*
 * Turns quads and meshes into screen-space vertices and holds them until a change of texture or
 * clip, or the size limit, forces a draw call. Begin has to come first because it sets the backend
 * and view used by the rest, and End sends whatever is still pending. Prepare decides whether new
 * geometry can join the current batch; a mesh larger than a whole batch bypasses it.
 */
#include "engine/render/DrawContext.h"

#include <cmath>

namespace vorn {

namespace {
// Flushing at this size keeps one batch within the backend's comfortable range.
constexpr size_t kBatchVertices = 16384;

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    // Past the first test both are set or both are empty, so checking a alone is enough before
    // reading b.
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}
}  // namespace

DrawContext::DrawContext() {
    m_Vertices.reserve(kBatchVertices);
    // A quad takes 4 vertices and 6 indices, so 16384 vertices are 4096 quads with 24576 indices,
    // 3/2 of the vertex count.
    m_Indices.reserve(kBatchVertices * 3 / 2);
}

SDL_Color DrawContext::ToSdl(Color c) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
    auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void DrawContext::Begin(RenderBackend& backend, const CameraView& view) {
    m_Backend = &backend;
    m_View = view;
    m_PixelsPerUnit = view.PixelsPerUnit();
    m_Texture = 0;
    m_Clip.reset();
    m_Vertices.clear();
    m_Indices.clear();
    m_Stats = {};
    backend.SetClip(nullptr);
}

void DrawContext::End() {
    Flush();
    if (m_Clip) m_Backend->SetClip(nullptr);
    m_Clip.reset();
}

void DrawContext::SetClip(const std::optional<SDL_Rect>& clip) {
    if (SameClip(clip, m_Clip)) return;
    // The pending geometry was queued under the old clip, so it has to be drawn before the
    // backend's clip changes.
    Flush();
    m_Clip = clip;
    m_Backend->SetClip(m_Clip ? &*m_Clip : nullptr);
}

void DrawContext::Flush() {
    if (m_Indices.empty()) return;
    m_Backend->DrawGeometry(m_Texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                            m_Indices.data(), static_cast<int>(m_Indices.size()));
    ++m_Stats.batches;
    m_Vertices.clear();
    m_Indices.clear();
}

void DrawContext::Prepare(TextureId texture, size_t vertices) {
    if (texture != m_Texture || m_Vertices.size() + vertices > kBatchVertices) {
        Flush();
        m_Texture = texture;
    }
}

void DrawContext::Quad(TextureId texture, const Vec2 (&world)[4], const SDL_FPoint (&uv)[4], SDL_Color color,
                       bool snapToPixels) {
    Prepare(texture, 4);
    // Indices count from the start of the batch: with 8 vertices pending, this quad adds 8, 9, 10,
    // 10, 11, 8.
    int base = static_cast<int>(m_Vertices.size());
    for (int i = 0; i < 4; ++i) {
        Vec2 s = m_View.WorldToScreen(world[i]);
        if (snapToPixels) s = {std::round(s.x), std::round(s.y)};
        m_Vertices.push_back({{s.x, s.y}, color, uv[i]});
    }
    for (int i : {0, 1, 2, 2, 3, 0}) m_Indices.push_back(base + i);
    ++m_Stats.quads;
}

void DrawContext::Mesh(TextureId texture, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices) {
    if (vertices.size() > kBatchVertices) {
        // Too large to batch: drawn on its own.
        Flush();
        m_Texture = texture;
        m_Backend->DrawGeometry(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                static_cast<int>(indices.size()));
        ++m_Stats.batches;
        return;
    }
    Prepare(texture, vertices.size());
    int base = static_cast<int>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    for (int i : indices) m_Indices.push_back(base + i);
}

}  // namespace vorn
