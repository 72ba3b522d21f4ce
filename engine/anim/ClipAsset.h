#pragma once
// A movie clip asset as the player uses it: parts, named pictures (regions), one timeline of
// frames cut into named sequences, named frames, and the pose of every part baked for every
// frame of every sequence. Sources are expanded into this form when loaded (ClipCompiler).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace vorn {

// One part at one frame, relative to its parent part (or to the clip for root parts).
struct ClipPose {
    Vec2 position{};
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
    Color color{};         // multiplies the clip's tint; its fourth channel is the part's opacity
    int16_t picture = -1;  // index into ClipAsset::pictures; -1 draws nothing
    int16_t order = 0;     // draw order inside the clip, higher on top
    bool visible = true;
};

// Blends the continuous channels; the stepped ones (picture, order, visibility) come from `a`.
ClipPose LerpPose(const ClipPose& a, const ClipPose& b, float t);
Affine2 PoseMatrix(const ClipPose& pose);

// A named picture. Parts show one at a time; any of them can be switched in by name.
struct ClipPicture {
    std::string name;
    std::string path;  // relative to content/
    // Extent in world units around the picture's pivot (the SVG origin), from its viewBox.
    Vec2 min{}, max{};
};

struct ClipPartInfo {
    std::string name;
    int parent = -1;  // parents come before their children
    Vec2 pivot{};     // where the picture's pivot sits in the part's own space
};

struct ClipSequence {
    std::string name;
    int first = 0;  // absolute frame numbers along the timeline, both inclusive
    int last = 0;
    float fps = 24;
    bool loop = true;
    int poseRow = 0;  // first baked row; a sequence has Length() + 1 rows, the last is its end pose
    int Length() const { return last - first + 1; }
    bool Contains(int frame) const { return frame >= first && frame <= last; }
};

// Frame numbers that code relies on, named in the source and checked there.
struct ClipMarker {
    std::string name;
    std::vector<int> frames;
};

struct ClipAsset {
    std::string path;
    int frameCount = 0;
    int defaultSequence = 0;
    std::vector<ClipPartInfo> parts;
    std::vector<ClipPicture> pictures;
    std::vector<ClipSequence> sequences;
    std::vector<ClipMarker> markers;
    std::vector<ClipPose> poses;      // row-major: row × parts.size()
    std::vector<uint16_t> drawOrder;  // per row, part indices from back to front

    int PartCount() const { return static_cast<int>(parts.size()); }
    int FindPart(std::string_view name) const;
    int FindPicture(std::string_view name) const;
    int FindSequence(std::string_view name) const;
    const ClipMarker* FindMarker(std::string_view name) const;
    // The sequence whose range holds the frame, or -1 in a gap of the timeline.
    int SequenceAt(int frame) const;

    const ClipPose& Pose(int row, int part) const {
        return poses[static_cast<size_t>(row) * parts.size() + part];
    }
    std::span<const uint16_t> DrawOrder(int row) const {
        return {drawOrder.data() + static_cast<size_t>(row) * parts.size(), parts.size()};
    }
    int RowCount() const { return parts.empty() ? 0 : static_cast<int>(poses.size() / parts.size()); }

    // Orders every row's parts by pose order (ties by part index); the compiler calls it once.
    void BuildDrawOrder();
};

}  // namespace vorn
