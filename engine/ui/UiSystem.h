#pragma once
// The UI module: the registry of enabled canvases, the view they are laid out for, the layout
// pass, hit testing under the pointer and the routing of pointer and keyboard input. It works
// on unscaled time only, so the UI keeps working while the game's time scale is 0.
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiPointerRouter.h"

namespace vorn {

class Canvas;
class Graphic;

// The world camera as the UI sees it: where it looks, its half-height, and the picture area in
// screen pixels (its size and its top-left corner on the output).
struct UiView {
    Vec2 cameraPosition{};
    float halfHeight = 6;
    Vec2 screenSize{kDefaultScreenWidth, kDefaultScreenHeight};
    Vec2 origin{};
    static constexpr float kDefaultScreenWidth = 1920, kDefaultScreenHeight = 1080;

    float PixelsPerUnit() const { return screenSize.y / (2 * halfHeight); }
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
};

class UiSystem : public EngineModule {
public:
    static UiSystem& Of(Runtime& runtime);
    static UiSystem* Find();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    // The view follows the main camera when there is a render module; tests may set it.
    const UiView& View() const { return m_View; }
    void SetView(const UiView& view) { m_View = view; }

    void OnFrameStart() override;
    void OnEndOfFrame() override;

    // Places camera canvases on the view and re-applies every box under every canvas.
    void LayoutAll();
    // Routes one frame of input; the frame start does this with the input module's state.
    void ProcessInput(const PointerState& pointer, const TextInputState& text);
    // The topmost graphic under a screen point that takes hits, or null.
    Graphic* Raycast(Vec2 screen);
    // The lawn and other world input ignore presses under UI.
    bool IsPointerOverUI() const { return m_Router.OverUi(); }
    UiPointerRouter& Router() { return m_Router; }

    // Back to front.
    const std::vector<Canvas*>& CanvasesInDrawOrder();

private:
    std::vector<Canvas*> m_Canvases;
    std::vector<Canvas*> m_Sorted;
    UiView m_View;
    UiPointerRouter m_Router;
    PointerState m_Pointer;
    TextInputState m_Text;
};

}  // namespace vorn
