#pragma once
// Expands a clip source into an asset: lays the sequences out on one timeline, resolves the
// named frames (each checked to lie inside its sequence), instantiates every motion with its
// parameters, and bakes the pose of every part for every frame of every sequence.
#include <memory>

#include "engine/anim/ClipAsset.h"
#include "engine/anim/source/ClipSource.h"

namespace vorn {

// Extent of a picture around its pivot, in world units.
struct PictureExtent {
    Vec2 min{}, max{};
};
// The extent of a picture file (path relative to content/); nothing, with `error` set, when the
// picture cannot be read.
using PictureExtentReader =
    std::function<std::optional<PictureExtent>(const std::string& path, std::string& error)>;

std::shared_ptr<ClipAsset> ExpandClipSource(const ClipSource& source, const PictureExtentReader& pictures,
                                            ClipDiagnostics& diag);

}  // namespace vorn
