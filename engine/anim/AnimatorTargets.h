#pragma once
// What an animator may drive besides transforms and active flags. UI images and texts implement
// these, so animators do not depend on the UI; sprites and movie clips it drives directly.
#include "engine/core/Math.h"

namespace vorn {

class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

class IFillTarget {
public:
    virtual ~IFillTarget() = default;
    virtual float GetFillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

}  // namespace vorn
