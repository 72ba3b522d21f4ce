/*
 * Builds collider outlines and makes them fit for Box2D. Circle and Box describe a shape in local
 * space; MapShape carries it through a transform, and for polygons runs ConvexHull and an area
 * check on the result. Whatever comes out too small is replaced by a minimal shape, so the caller
 * gets something to build even when the return value is false.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {
// Box2D welds corners closer than half its linear slop (0.005 m); keep clear of that.
constexpr float kWeldDistance = 0.004f;
constexpr float kMinArea = kMinShapeExtent * kMinShapeExtent;

// Positive when o, a, b turn left, negative when they turn right, zero when they are in line.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise corners: (0,0), (1,0), (0,1) add up to 1, giving
// 0.5.
float Area(const Vec2* p, int n) {
    float twice = 0;
    for (int i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}
}  // namespace

ColliderShape ColliderShape::Circle(Vec2 center, float radius) {
    ColliderShape s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = radius;
    return s;
}

ColliderShape ColliderShape::Box(Vec2 center, Vec2 size, float angleDegrees) {
    ColliderShape s;
    s.kind = Kind::Polygon;
    s.count = 4;
    Affine2 m = Affine2::TRS(center, angleDegrees, {1, 1});
    // Without fabs a negative size would mirror the corners and could turn their order clockwise.
    // Size (2,-4) gives h = (1,2), the same box as (2,4).
    Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    s.points[0] = m.Apply({-h.x, -h.y});
    s.points[1] = m.Apply({h.x, -h.y});
    s.points[2] = m.Apply({h.x, h.y});
    s.points[3] = m.Apply({-h.x, h.y});
    return s;
}

// The result is written to out only at the end, so out needs room for kMaxPoints; on a return of 0
// it is left untouched.
int ConvexHull(const Vec2* points, int count, Vec2* out) {
    count = std::min(count, ColliderShape::kMaxPoints);
    std::array<Vec2, ColliderShape::kMaxPoints> sorted{};
    int n = 0;
    for (int i = 0; i < count; ++i) {
        Vec2 p = points[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        bool welded = false;
        for (int j = 0; j < n && !welded; ++j)
            welded = Vec2::Distance(sorted[static_cast<size_t>(j)], p) < kWeldDistance;
        if (!welded) sorted[static_cast<size_t>(n++)] = p;
    }
    if (n < 3) return 0;
    // Insertion sort: at most eight points.
    for (int i = 1; i < n; ++i) {
        Vec2 p = sorted[static_cast<size_t>(i)];
        int j = i - 1;
        for (; j >= 0; --j) {
            Vec2 q = sorted[static_cast<size_t>(j)];
            if (q.x < p.x || (q.x == p.x && q.y <= p.y)) break;
            sorted[static_cast<size_t>(j + 1)] = q;
        }
        sorted[static_cast<size_t>(j + 1)] = p;
    }
    // Monotone chain; a hull has at most n + 1 entries while it is built.
    std::array<Vec2, ColliderShape::kMaxPoints * 2 + 1> hull{};
    int k = 0;
    // Drops earlier points that would make a right turn or a straight line. At least floor + 1
    // entries survive, which protects the finished lower chain during the upper pass.
    auto push = [&](Vec2 p, int floor) {
        while (k >= floor + 2 &&
               Cross(hull[static_cast<size_t>(k - 2)], hull[static_cast<size_t>(k - 1)], p) <= 0)
            --k;
        hull[static_cast<size_t>(k++)] = p;
    };
    for (int i = 0; i < n; ++i) push(sorted[static_cast<size_t>(i)], 0);
    int lower = k - 1;
    // Starts at n - 2 because the rightmost point already ends the lower chain. The unit square
    // sorts to (0,0), (0,1), (1,0), (1,1); the lower pass keeps (0,0), (1,0), (1,1) and this one
    // adds (0,1), then (0,0) again.
    for (int i = n - 2; i >= 0; --i) push(sorted[static_cast<size_t>(i)], lower);
    k -= 1;  // the last point repeats the first
    if (k < 3) return 0;
    for (int i = 0; i < k; ++i) out[i] = hull[static_cast<size_t>(i)];
    return k;
}

// For polygons out is reset before local is read for the last time, so the two must be different
// objects.
bool MapShape(const ColliderShape& local, const Affine2& m, ColliderShape& out) {
    if (local.kind == ColliderShape::Kind::Circle) {
        // A circle stays round: the larger of the two axis scales sizes it.
        float sx = std::sqrt(m.a * m.a + m.b * m.b);
        float sy = std::sqrt(m.c * m.c + m.d * m.d);
        // Radius 0.5 under axis scales 2 and 3 becomes 1.5.
        out = ColliderShape::Circle(m.Apply(local.center), std::fabs(local.radius) * std::max(sx, sy));
        bool ok = std::isfinite(out.radius) && out.radius >= kMinShapeExtent * 0.5f;
        if (!ok) out.radius = kMinShapeExtent * 0.5f;
        return ok;
    }
    std::array<Vec2, ColliderShape::kMaxPoints> mapped{};
    int n = std::min(local.count, ColliderShape::kMaxPoints);
    Vec2 sum{};
    for (int i = 0; i < n; ++i) {
        mapped[static_cast<size_t>(i)] = m.Apply(local.points[static_cast<size_t>(i)]);
        sum += mapped[static_cast<size_t>(i)];
    }
    out = ColliderShape{};
    out.kind = ColliderShape::Kind::Polygon;
    out.count = ConvexHull(mapped.data(), n, out.points.data());
    // A usable hull can still return false, when corners were dropped here or clipped earlier.
    if (out.count >= 3 && Area(out.points.data(), out.count) >= kMinArea)
        return out.count == local.count && !local.clipped;
    // A unit box scaled to zero height welds to two points, so the hull is empty and a 0.01 box
    // stands at the corners' average.
    Vec2 middle = n > 0 ? sum / static_cast<float>(n) : Vec2{};
    if (!std::isfinite(middle.x) || !std::isfinite(middle.y)) middle = {};
    out = ColliderShape::Box(middle, {kMinShapeExtent, kMinShapeExtent});
    return false;
}

}  // namespace vorn
