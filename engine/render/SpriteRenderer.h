#pragma once
// Draws one picture at its object's transform: colour (tint and alpha, or the flash strength
// under the creature material), sorting layer and order, and for tiled pictures the size of
// the area they repeat over. A negative world x scale mirrors it.
#include "engine/render/PictureRef.h"
#include "engine/render/Renderer.h"

namespace vorn {

enum class SpriteDrawMode { Simple, Tiled };
VORN_ENUM_NAMES(SpriteDrawMode, "Simple", "Tiled")

class SpriteRenderer : public Renderer {
    VORN_COMPONENT(SpriteRenderer, Renderer)
public:
    PictureRef picture;
    Color color;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // the tiled area, in the object's local units

    void VisitFields(FieldVisitor& v) override;
    void Draw(DrawContext& context) override;
};

}  // namespace vorn
