/*
 * Turns a box and its fill settings into a triangle list. BuildImageTriangles picks a whole quad,
 * a shortened quad or a fan around the centre. Points get their texture coordinates from At,
 * measured against the full box, so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

ImagePoint At(const UiRect& r, Vec2 p) {
    // Clamped: a box far from the origin rounds its far edge a step past 1, and SDL refuses the
    // whole batch for one such coordinate.
    float u = r.width != 0 ? Clamp01((p.x - r.x) / r.width) : 0;
    // Box y grows upwards while v grows downwards, so the bottom edge gets 1 and the top edge 0.
    float v = r.height != 0 ? Clamp01(1 - (p.y - r.y) / r.height) : 0;
    return {p, {u, v}};
}

void Quad(const UiRect& box, const UiRect& part, std::vector<ImagePoint>& out) {
    ImagePoint bl = At(box, {part.x, part.y}), br = At(box, {part.x + part.width, part.y});
    ImagePoint tl = At(box, {part.x, part.y + part.height}),
               tr = At(box, {part.x + part.width, part.y + part.height});
    out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}

// Where a ray from the centre at the angle meets the box's edge.
Vec2 EdgePoint(const UiRect& r, float radians) {
    Vec2 c = r.Center();
    float dx = std::cos(radians), dy = std::sin(radians);
    float hx = r.width / 2, hy = r.height / 2;
    float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f;
    // The nearer of the two side distances is where the ray leaves the box. In a 4 by 2 box at 45
    // degrees, tx is about 2.83 and ty 1.41, so the point lies on the top edge, 1 right of centre.
    // A ray parallel to a side gets a huge distance, so the other one wins.
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

void Radial(const UiRect& r, const FillSettings& fill, std::vector<ImagePoint>& out) {
    static constexpr float kOriginAngle[] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    // The origin wraps in both directions: 5 acts as 1, and -1 as 3.
    const float start = kOriginAngle[((fill.origin % 4) + 4) % 4];
    // Angles grow anticlockwise with y up, hence the negative sweep for clockwise.
    const float sweep = Clamp01(fill.amount) * 2 * kPi * (fill.clockwise ? -1.0f : 1.0f);
    // Corner angles split the sweep so each triangle's far side lies on one edge.
    float corners[4] = {std::atan2(r.height / 2, r.width / 2), std::atan2(r.height / 2, -r.width / 2),
                        std::atan2(-r.height / 2, -r.width / 2), std::atan2(-r.height / 2, r.width / 2)};
    std::vector<float> angles{start};
    const float dir = sweep < 0 ? -1.0f : 1.0f;
    const float length = std::fabs(sweep);
    std::vector<float> offsets;
    for (float corner : corners) {
        // Distance from the start to the corner along the sweep; adding two full turns keeps the
        // fmod argument positive. For a square filled clockwise from the bottom by 0.25, the
        // bottom-left corner is at pi/4, inside the pi/2 sweep, and the bottom-right at 7pi/4,
        // outside, so two triangles result.
        float off = std::fmod((corner - start) * dir + 4 * kPi, 2 * kPi);
        // Corners that coincide with either end are left out, as they would add triangles of no
        // area.
        if (off > 1e-6f && off < length - 1e-6f) offsets.push_back(off);
    }
    // Corners were tested in a fixed order; the fan needs them in sweep order or its triangles
    // would overlap.
    std::sort(offsets.begin(), offsets.end());
    for (float off : offsets) angles.push_back(start + dir * off);
    angles.push_back(start + sweep);
    ImagePoint centre = At(r, r.Center());
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        out.insert(out.end(), {centre, At(r, EdgePoint(r, angles[i])), At(r, EdgePoint(r, angles[i + 1]))});
}

}  // namespace

void BuildImageTriangles(const UiRect& rect, const FillSettings& fill, std::vector<ImagePoint>& out) {
    if (rect.width == 0 || rect.height == 0) return;
    if (fill.type == ImageType::Simple) {
        Quad(rect, rect, out);
        return;
    }
    float amount = Clamp01(fill.amount);
    if (amount <= 0) return;
    UiRect part = rect;
    switch (fill.method) {
        case FillMethod::Horizontal:
            part.width = rect.width * amount;
            // Origin 1 keeps the far edge fixed: width 100 at amount 0.3 starts 70 further along.
            // Other values fill from the near edge.
            if (fill.origin == 1) part.x = rect.x + rect.width - part.width;
            Quad(rect, part, out);
            break;
        case FillMethod::Vertical:
            part.height = rect.height * amount;
            if (fill.origin == 1) part.y = rect.y + rect.height - part.height;
            Quad(rect, part, out);
            break;
        case FillMethod::Radial360:
            if (amount >= 1)
                Quad(rect, rect, out);
            else
                Radial(rect, fill, out);
            break;
    }
}

float TrianglesArea(const std::vector<ImagePoint>& p) {
    float area = 0;
    for (size_t i = 0; i + 2 < p.size(); i += 3) {
        Vec2 a = p[i].position, b = p[i + 1].position, c = p[i + 2].position;
        // Half the cross product, made absolute so winding does not matter. Overlapping triangles
        // count twice.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

}  // namespace vorn
