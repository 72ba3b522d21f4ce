/*
 * Moves its object by its velocity each frame and turns a velocity component round once the centre
 * passes a limit on that axis; the size plays no part. A drifter with zero velocity stays put.
 */
#include "game/demo/Drifter.h"

namespace vorn::demo {

namespace {
constexpr float kHalfWidth = 10.6f;
constexpr float kHalfHeight = 6;
}  // namespace

void Drifter::VisitFields(FieldVisitor& v) {
    v.Field("velocity", velocity);
    v.Field("color", color);
    v.Field("size", size);
}

void Drifter::Update() {
    if (velocity == Vec2{}) return;
    Transform& t = GetTransform();
    Vec3 p = t.Position() + Vec3(velocity * Time::DeltaTime());
    // The position is still stored past the edge; the turned velocity brings it back from the next
    // frame on.
    if (p.x < -kHalfWidth || p.x > kHalfWidth) velocity.x = -velocity.x;
    if (p.y < -kHalfHeight || p.y > kHalfHeight) velocity.y = -velocity.y;
    t.SetPosition(p);
}

VORN_REGISTER_COMPONENT_PLAIN(Drifter, "Demo::Drifter");

}  // namespace vorn::demo
