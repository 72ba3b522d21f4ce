/*
 * Computes a track's value at a given time and looks up states and flags by name. Searches are
 * linear and give -1 for no match. Values travel as four floats, of which a property uses the
 * first one, two or four.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace vorn {

int AnimatedPropertyWidth(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale:
            return 2;
        case AnimatedProperty::Color:
            return 4;
        case AnimatedProperty::Rotation:
        case AnimatedProperty::Alpha:
        case AnimatedProperty::Fill:
        case AnimatedProperty::Active:
            return 1;
    }
    return 1;
}

const char* AnimatedPropertyName(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position:
            return "position";
        case AnimatedProperty::Rotation:
            return "rotation";
        case AnimatedProperty::Scale:
            return "scale";
        case AnimatedProperty::Color:
            return "color";
        case AnimatedProperty::Alpha:
            return "alpha";
        case AnimatedProperty::Fill:
            return "fill";
        case AnimatedProperty::Active:
            return "active";
    }
    return "?";
}

std::array<float, 4> AnimatorTrack::Sample(float time) const {
    if (keys.empty()) return {};
    // Times outside the keys hold the end values. Past these two tests the search below must land
    // between two keys, so both neighbours exist.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than the time, so among keys sharing a time the last one
    // becomes the start of the span. This needs keys in time order.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimatorKey& k) { return t < k.time; });
    const AnimatorKey& b = *next;
    const AnimatorKey& a = *(next - 1);
    if (interpolation == KeyInterpolation::Step) return a.value;
    float span = b.time - a.time;
    float f = span > 0 ? (time - a.time) / span : 1;
    // Eases in and out: 0.25 becomes 0.15625, while 0, 0.5 and 1 stay put.
    if (interpolation == KeyInterpolation::Smooth) f = f * f * (3 - 2 * f);
    std::array<float, 4> out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = Lerp(a.value[i], b.value[i], f);
    return out;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindFlag(std::string_view name) const {
    for (size_t i = 0; i < flagNames.size(); ++i)
        if (flagNames[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace vorn
