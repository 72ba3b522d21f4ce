#pragma once
// The root of a UI tree. A camera canvas covers the view at the 1920×1080 design size: 1080
// canvas pixels are the view's 12 world units, so it sits at a world scale of 1/90 and its
// width follows the window's aspect. A world canvas (a health bar) keeps the size its box has
// and is drawn in its sorting layer and order among the sprites.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace vorn {

class RectTransform;

enum class CanvasMode { Camera, World };
VORN_ENUM_NAMES(CanvasMode, "Camera", "World")

inline constexpr float kCanvasDesignWidth = 1920;
inline constexpr float kCanvasDesignHeight = 1080;
inline constexpr float kCanvasPixelsPerUnit = 90;

class Canvas : public Component {
    VORN_COMPONENT(Canvas, Component)
public:
    CanvasMode renderMode = CanvasMode::Camera;
    std::string sortingLayer = "Normal";  // world canvases
    int sortingOrder = 0;
    float planeDepth = 0;  // z of a camera canvas

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    RectTransform& Rect();
    uint64_t Serial() const { return m_Serial; }

private:
    RectTransform* m_Rect = nullptr;
    uint64_t m_Serial = 0;
};

}  // namespace vorn
