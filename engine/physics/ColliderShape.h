#pragma once
// A collider's outline as Box2D takes it: a circle, or a convex polygon of at most eight
// corners in counter-clockwise order. Colliders describe their shape in their object's own
// space; MapShape carries it into the space of the body it is attached to.
#include <array>

#include "engine/core/Math.h"

namespace vorn {

struct ColliderShape {
    static constexpr int kMaxPoints = 8;  // Box2D's polygon limit
    enum class Kind { Circle, Polygon };

    Kind kind = Kind::Polygon;
    Vec2 center{};  // circle
    float radius = 0;
    std::array<Vec2, kMaxPoints> points{};  // polygon
    int count = 0;
    bool clipped = false;  // content gave more corners than Box2D takes

    static ColliderShape Circle(Vec2 center, float radius);
    static ColliderShape Box(Vec2 center, Vec2 size, float angleDegrees = 0);
};

// The smallest extent a shape keeps when scaling or content squeezes it flat; Box2D cannot
// build polygons thinner than its welding distance.
inline constexpr float kMinShapeExtent = 0.01f;

// Maps a shape through `m` (scale, rotation, mirroring, offset) and makes it valid for Box2D:
// corners become their convex hull in counter-clockwise order, and a shape squeezed flat or
// to nothing becomes a tiny box or circle where it stands. Returns false when it had to do so
// or when the hull dropped corners, so callers can warn about their content.
bool MapShape(const ColliderShape& local, const Affine2& m, ColliderShape& out);

// Convex hull of up to kMaxPoints points, counter-clockwise, nearly coincident and collinear
// points dropped. Returns the number of hull points written to `out`.
int ConvexHull(const Vec2* points, int count, Vec2* out);

}  // namespace vorn
