#pragma once
// The root of a UI tree, drawn as one renderer in its sorting layer and order. A camera canvas
// covers the view at the 1920×1080 design size: 1080 canvas pixels are the view's 12 world
// units, so it sits at a world scale of 1/90 and its width follows the window's aspect; it
// draws on "UI" unless told otherwise. A world canvas (a health bar) keeps its own place, size
// and scale and draws among the sprites of its layer.
#include "engine/core/Fields.h"
#include "engine/render/Renderer.h"

namespace vorn {

class RectTransform;

enum class CanvasMode { Camera, World };
VORN_ENUM_NAMES(CanvasMode, "Camera", "World")

inline constexpr float kCanvasDesignWidth = 1920;
inline constexpr float kCanvasDesignHeight = 1080;
inline constexpr float kCanvasPixelsPerUnit = 90;

class Canvas : public Renderer {
    VORN_COMPONENT(Canvas, Renderer)
public:
    CanvasMode renderMode = CanvasMode::Camera;
    float planeDepth = 0;  // z of a camera canvas

    Canvas();
    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawContext& context) override;

    RectTransform& Rect();

private:
    RectTransform* m_Rect = nullptr;
};

}  // namespace vorn
