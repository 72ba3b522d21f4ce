/*
 * Blends and converts poses, looks up a clip's named items and works out the back-to-front order
 * of the parts for each baked row. The name lookups scan from the front and return the first
 * match, so a later duplicate can't be reached by name. The draw order is derived from the poses,
 * so BuildDrawOrder has to run after parts and poses are filled, and again if either changes.
 */
#include "engine/anim/ClipAsset.h"

#include <algorithm>

namespace vorn {

ClipPose LerpPose(const ClipPose& a, const ClipPose& b, float t) {
    ClipPose p = a;
    p.position = Lerp(a.position, b.position, t);
    p.rotation = Lerp(a.rotation, b.rotation, t);
    p.scale = Lerp(a.scale, b.scale, t);
    p.color = Lerp(a.color, b.color, t);
    return p;
}

Affine2 PoseMatrix(const ClipPose& pose) {
    return Affine2::TRS(pose.position, pose.rotation, pose.scale);
}

int ClipAsset::FindPart(std::string_view name) const {
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == name) return static_cast<int>(i);
    return -1;
}

int ClipAsset::FindPicture(std::string_view name) const {
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].name == name) return static_cast<int>(i);
    return -1;
}

int ClipAsset::FindSequence(std::string_view name) const {
    for (size_t i = 0; i < sequences.size(); ++i)
        if (sequences[i].name == name) return static_cast<int>(i);
    return -1;
}

const ClipMarker* ClipAsset::FindMarker(std::string_view name) const {
    for (auto& m : markers)
        if (m.name == name) return &m;
    return nullptr;
}

int ClipAsset::SequenceAt(int frame) const {
    for (size_t i = 0; i < sequences.size(); ++i)
        if (sequences[i].Contains(frame)) return static_cast<int>(i);
    return -1;
}

void ClipAsset::BuildDrawOrder() {
    const size_t n = parts.size();
    const int rows = RowCount();
    // Without parts RowCount is 0, which leaves the table empty.
    drawOrder.resize(static_cast<size_t>(rows) * n);
    for (int row = 0; row < rows; ++row) {
        uint16_t* out = drawOrder.data() + static_cast<size_t>(row) * n;
        for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint16_t>(i);
        // The sort is stable over ascending indices, so ties keep index order: pose orders 5, 0, 5
        // give parts 1, 0, 2, with part 2 on top.
        std::stable_sort(out, out + n,
                         [&](uint16_t x, uint16_t y) { return Pose(row, x).order < Pose(row, y).order; });
    }
}

}  // namespace vorn
