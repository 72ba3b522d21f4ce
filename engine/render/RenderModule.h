#pragma once
// The drawing module: owns the display and the backend, keeps the registries of renderers and
// cameras, and draws every registered renderer in sorting order at the end of each frame
// through the main camera. Without a window it runs on the null backend (tests, headless
// runs); screenshots switch to the software renderer on the offscreen video driver.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/CameraView.h"
#include "engine/render/Display.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderBackend.h"

namespace vorn {

class Renderer;
class Camera;

class RenderModule final : public EngineModule {
public:
    // Headless: a null backend with the design size, 1920x1080.
    RenderModule();
    ~RenderModule() override;

    // A resizable, high-DPI window with an accelerated renderer (software when there is none).
    bool OpenWindow(const WindowOptions& options, std::string& error);
    // A hidden window on the offscreen video driver with the software renderer.
    bool OpenOffscreen(PixelSize size, std::string& error);
    // Replaces display and backend (tests); textures of the old backend are released first.
    void Use(std::unique_ptr<Display> display, std::unique_ptr<RenderBackend> backend);

    Display& GetDisplay() const { return *m_Display; }
    RenderBackend& Backend() const { return *m_Backend; }
    PixelSize OutputSize() const { return m_Backend->OutputSize(); }
    // The part of the output the cameras draw into; bars fill the rest (CameraView.h).
    SDL_Rect Picture() const { return PictureArea(OutputSize()); }

    // Cameras register while enabled; the main one is the first tagged "MainCamera", else the
    // first enabled one.
    void RegisterCamera(Camera& camera);
    void UnregisterCamera(Camera& camera);
    Camera* MainCamera() const;
    // The view the main camera has on the current output (the design view without one).
    CameraView MainView() const;

    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    size_t RendererCount() const { return m_Renderers.size(); }

    // Headless runs skip drawing except for requested screenshots.
    void SetDrawEveryFrame(bool draw) { m_DrawEveryFrame = draw; }
    bool DrawsEveryFrame() const { return m_DrawEveryFrame; }
    // The draw of that frame (the next one for -1) is written to this PNG file; it happens
    // even when drawing is off.
    void RequestScreenshot(std::string path, int64_t frame = -1);
    // True when the last requested screenshot was written.
    bool ScreenshotWritten() const { return m_ScreenshotWritten; }

    // Draws one frame now, presents it, and returns what it drew (tests, benchmarks).
    const DrawStats& DrawFrame();
    // Draws one frame without presenting and returns it as a new RGBA32 surface (null on the
    // null backend). The caller frees it.
    SDL_Surface* Capture();
    const DrawStats& LastFrame() const { return m_Context.Stats(); }

    void OnDraw() override;

private:
    void DrawRenderers();
    void FillPicture(const SDL_Rect& area, Color color);
    void WriteScreenshot();

    std::unique_ptr<Display> m_Display;
    std::unique_ptr<RenderBackend> m_Backend;
    std::vector<Camera*> m_Cameras;
    std::vector<Renderer*> m_Renderers;

    struct SortEntry {
        int layer;
        int order;
        float z;
        uint64_t sequence;
        Renderer* renderer;
    };
    std::vector<SortEntry> m_Sorted;
    DrawContext m_Context;

    bool m_DrawEveryFrame = true;
    std::string m_ScreenshotPath;
    int64_t m_ScreenshotFrame = -1;
    bool m_ScreenshotWritten = false;
};

}  // namespace vorn
