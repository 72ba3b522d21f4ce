#pragma once
// Engine demo: the look and speed range of released drifters, shared as a data asset.
#include <vector>

#include "engine/scene/DataAsset.h"

namespace vorn::demo {

class DrifterPalette : public DataAsset {
    VORN_DATA_ASSET(DrifterPalette, DataAsset)
public:
    std::vector<Color> colors;
    Vec2 maxSpeed{3, 2};
    Vec2 sizeRange{0.3f, 0.8f};
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace vorn::demo
