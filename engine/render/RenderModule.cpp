/*
 * Draws the registered renderers in sorted order through the main camera's view, and swaps the
 * display and backend they are drawn with. Renderers and cameras are held as plain pointers, each
 * with a back pointer that is cleared when it unregisters or the module goes. OnDraw, DrawFrame
 * and Capture share DrawRenderers and differ in whether they then read the pixels, present, or do
 * both. A screenshot request only sets state, which a later OnDraw picks up.
 */
#include "engine/render/RenderModule.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"

namespace vorn {

RenderModule::RenderModule() {
    Use(std::make_unique<Display>(), std::make_unique<NullRenderBackend>());
}

// Renderers and cameras may outlive the module, so their back pointers are cleared first;
// otherwise ~Renderer would call Unregister on a dead module. Cached textures are released while
// their backend still exists, and the backend goes before the display whose window it draws to.
RenderModule::~RenderModule() {
    for (Renderer* r : m_Renderers) r->m_Module = nullptr;
    for (Camera* c : m_Cameras) c->m_Module = nullptr;
    if (PictureCache* pictures = PictureCache::Find()) pictures->ReleaseTextures(*m_Backend);
    m_Backend.reset();
    m_Display.reset();
}

void RenderModule::Use(std::unique_ptr<Display> display, std::unique_ptr<RenderBackend> backend) {
    if (PictureCache* pictures = PictureCache::Find(); pictures && m_Backend)
        pictures->ReleaseTextures(*m_Backend);
    // Assigning destroys the old backend while its display is still held; the display is replaced
    // further down.
    m_Backend = std::move(backend);
    // A window opened after its run's first scene loaded takes over who listens to the focus.
    if (m_Display && display && display->FocusChanged.Empty())
        display->FocusChanged = std::move(m_Display->FocusChanged);
    m_Display = std::move(display);
    // The null backend is told its size here and again on each resize. The handler keeps a raw
    // pointer to it, which holds because display and backend are replaced together.
    if (auto* null = dynamic_cast<NullRenderBackend*>(m_Backend.get())) {
        null->SetOutputSize(m_Display->DrawableSize());
        m_Display->Resized += [null](PixelSize size) { null->SetOutputSize(size); };
    }
}

bool RenderModule::OpenWindow(const WindowOptions& options, std::string& error) {
    auto display = Display::OpenWindow(options, error);
    if (!display) return false;
    auto backend = SdlRenderBackend::Create(display->Window(), false, options.vsync, error);
    // Use has not run yet, so a failure drops the new display and leaves the module on its old
    // pair.
    if (!backend) return false;
    // The old backend goes before the new window's video reference is the only one left.
    Use(std::move(display), std::move(backend));
    return true;
}

bool RenderModule::OpenOffscreen(PixelSize size, std::string& error) {
    auto display = Display::OpenOffscreen(size, error);
    if (!display) return false;
    auto backend = SdlRenderBackend::Create(display->Window(), true, false, error);
    if (!backend) return false;
    Use(std::move(display), std::move(backend));
    return true;
}

// ---------------------------------------------------------------- registries

void RenderModule::RegisterCamera(Camera& camera) {
    if (camera.m_Module == this) return;
    if (camera.m_Module) camera.m_Module->UnregisterCamera(camera);
    camera.m_Module = this;
    m_Cameras.push_back(&camera);
}

void RenderModule::UnregisterCamera(Camera& camera) {
    if (camera.m_Module != this) return;
    camera.m_Module = nullptr;
    // std::erase keeps the order of the rest, which MainCamera depends on to pick the first one.
    std::erase(m_Cameras, &camera);
}

Camera* RenderModule::MainCamera() const {
    for (Camera* c : m_Cameras)
        if (c->Owner().CompareTag("MainCamera")) return c;
    return m_Cameras.empty() ? nullptr : m_Cameras.front();
}

CameraView RenderModule::MainView() const {
    if (Camera* camera = MainCamera()) return camera->View();
    CameraView view;
    view.SetArea(Picture());
    return view;
}

void RenderModule::Register(Renderer& renderer) {
    if (renderer.m_Module == this) return;
    if (renderer.m_Module) renderer.m_Module->Unregister(renderer);
    renderer.m_Module = this;
    renderer.m_ModuleSlot = m_Renderers.size();
    m_Renderers.push_back(&renderer);
}

// Takes constant time by moving the last renderer into the freed slot: removing A from [A, B, C]
// leaves [C, B]. The order may change because DrawRenderers sorts anyway. A renderer that is
// itself last is written over itself and popped.
void RenderModule::Unregister(Renderer& renderer) {
    if (renderer.m_Module != this) return;
    size_t slot = renderer.m_ModuleSlot;
    Renderer* last = m_Renderers.back();
    m_Renderers[slot] = last;
    last->m_ModuleSlot = slot;
    m_Renderers.pop_back();
    renderer.m_Module = nullptr;
}

// ---------------------------------------------------------------- drawing

void RenderModule::DrawRenderers() {
    m_Sorted.clear();
    for (Renderer* r : m_Renderers)
        m_Sorted.push_back(
            {r->SortingLayerIndex(), r->SortingOrder(), r->SortDepth(), r->CreationSequence(), r});
    // Creation numbers differ between renderers, so no two entries tie and the unstable std::sort
    // still gives a repeatable order.
    std::sort(m_Sorted.begin(), m_Sorted.end(), [](const SortEntry& a, const SortEntry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // further back first
        return a.sequence < b.sequence;
    });

    Camera* camera = MainCamera();
    CameraView view = MainView();
    const Color background = camera ? camera->backgroundColor : Color::Black();
    const SDL_Rect area = Picture();
    const PixelSize output = OutputSize();
    const bool bars = area.w != output.w || area.h != output.h;
    m_Backend->BeginFrame(bars ? Color::Black() : background);
    m_Context.Begin(*m_Backend, view);
    // With bars nothing is drawn outside the picture area, and its background is painted on.
    const std::optional<SDL_Rect> unmasked = bars ? std::optional<SDL_Rect>(area) : std::nullopt;
    if (bars) FillPicture(area, background);
    for (const SortEntry& entry : m_Sorted) {
        Renderer& r = *entry.renderer;
        if (r.m_Masked) {
            // The mask line becomes a screen y held within the picture. With the area at y 0 and
            // 1080 high, a line at 1200 gives 1080 and cuts nothing off, 540 keeps the upper half,
            // and -50 gives 0, so the renderer is skipped and not counted.
            float line = view.WorldToScreen({0, r.m_MaskY}).y;
            int bottom = static_cast<int>(
                std::clamp(line, static_cast<float>(area.y), static_cast<float>(area.y + area.h)));
            m_Context.SetClip(SDL_Rect{area.x, area.y, area.w, bottom - area.y});
            if (bottom == area.y) continue;
        } else {
            // Set for unmasked renderers too, or the clip of a masked one drawn before them would
            // carry over.
            m_Context.SetClip(unmasked);
        }
        m_Context.CountRenderer();
        r.Draw(m_Context);
    }
    m_Context.End();
}

void RenderModule::FillPicture(const SDL_Rect& area, Color color) {
    const float x0 = static_cast<float>(area.x), y0 = static_cast<float>(area.y);
    const float x1 = x0 + static_cast<float>(area.w), y1 = y0 + static_cast<float>(area.h);
    const SDL_Color c = DrawContext::ToSdl(color);
    const SDL_Vertex corners[4] = {
        {{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {0, 0}}, {{x1, y1}, c, {0, 0}}, {{x0, y1}, c, {0, 0}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr int kIndices[6] = {0, 1, 2, 2, 3, 0};
    m_Context.Mesh(0, corners, kIndices);
}

const DrawStats& RenderModule::DrawFrame() {
    DrawRenderers();
    m_Backend->EndFrame();
    return m_Context.Stats();
}

SDL_Surface* RenderModule::Capture() {
    DrawRenderers();
    return m_Backend->ReadPixels();
}

void RenderModule::RequestScreenshot(std::string path, int64_t frame) {
    m_ScreenshotPath = std::move(path);
    m_ScreenshotFrame = frame;
    m_ScreenshotWritten = false;
}

void RenderModule::WriteScreenshot() {
    // The request is cleared before anything can fail, so a failed screenshot is reported once and
    // not tried again on each frame.
    std::string path = std::move(m_ScreenshotPath);
    m_ScreenshotPath.clear();
    SDL_Surface* pixels = m_Backend->ReadPixels();
    if (!pixels) {
        Log::Error("screenshot " + path + ": this backend draws no pixels");
        return;
    }
    // Encoded in memory first, so a failed write (a full disk) is seen and reported.
    std::string png;
    SDL_RWops* sink = SDL_AllocRW();
    sink->hidden.unknown.data1 = &png;
    sink->write = [](SDL_RWops* rw, const void* bytes, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)
            ->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    // Bytes are only ever appended, so a seek moves nothing and answers with the current length.
    sink->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 {
        return Sint64(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
    };
    sink->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    std::string error;
    // The last argument makes SDL_image close the stream, and the close callback frees it, so it
    // must not be touched afterwards.
    if (IMG_SavePNG_RW(pixels, sink, 1) != 0) {
        Log::Error("screenshot " + path + ": " + IMG_GetError());
    } else if (!Files::WriteInPlace(path, png, &error)) {
        Log::Error("screenshot: " + error);
    } else {
        m_ScreenshotWritten = true;
        Log::Event("screenshot", path);
    }
    SDL_FreeSurface(pixels);
}

void RenderModule::OnDraw() {
    // The comparison also catches a frame that has passed: asking for 120 at frame 125 takes the
    // next draw. An empty path means that no request is pending.
    bool screenshot =
        !m_ScreenshotPath.empty() && (m_ScreenshotFrame < 0 || Time::FrameCount() >= m_ScreenshotFrame);
    if (!m_DrawEveryFrame && !screenshot) return;
    DrawRenderers();
    // The pixels are read before EndFrame, since SDL does not promise to keep the back buffer
    // after presenting.
    if (screenshot) WriteScreenshot();
    m_Backend->EndFrame();
}

}  // namespace vorn
