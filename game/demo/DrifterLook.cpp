/*
 * Draws two filled squares around the object's position, the dark one first and the coloured one
 * over it, so that only a rim of the first stays visible. Size and colour are read from the
 * Drifter at every draw, so changes show at once.
 */
#include "game/demo/DrifterLook.h"

#include "engine/render/DrawContext.h"
#include "game/demo/Drifter.h"

namespace vorn::demo {

namespace {
constexpr float kOutline = 0.07f;  // about 6 pixels at 1080p, as on every creature
}

void DrifterLook::Draw(DrawContext& context) {
    const Drifter* drifter = GetComponent<Drifter>();
    if (!drifter || drifter->size <= 0) return;
    Vec2 c = GetTransform().Position().xy();
    const SDL_FPoint uv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    auto square = [&](float half, Color color) {
        const Vec2 corners[4] = {{c.x - half, c.y - half},
                                 {c.x + half, c.y - half},
                                 {c.x + half, c.y + half},
                                 {c.x - half, c.y + half}};
        context.Quad(0, corners, uv, DrawContext::ToSdl(color));
    };
    float half = drifter->size / 2;
    square(half, Color(0.12f, 0.16f, 0.08f, 1));
    // A size of 0.6 gives halves of 0.3 and 0.23. The drifter's own alpha is ignored.
    square(half - kOutline, Color(drifter->color.r, drifter->color.g, drifter->color.b, 1));
}

VORN_REGISTER_COMPONENT_PLAIN(DrifterLook, "Demo::DrifterLook");

}  // namespace vorn::demo
