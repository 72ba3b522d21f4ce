#pragma once
// What an animator may drive besides transforms and active flags. UI images and texts (and
// sprites) implement these, so animators never depend on how anything is drawn.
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
