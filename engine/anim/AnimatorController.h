#pragma once
// The shared, immutable description of a state machine: named bool flags with defaults, states
// that animate properties of objects under the animator over time (or play a movie-clip
// sequence), timed events that call named methods, and transitions on flags and on state end.
// Animators bind it to their own objects; one controller serves every copy of a widget.
#include <array>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace vorn {

enum class AnimatedProperty { Position, Rotation, Scale, Color, Alpha, Fill, Active };
// Number of floats a key of the property holds.
int AnimatedPropertyWidth(AnimatedProperty property);
const char* AnimatedPropertyName(AnimatedProperty property);

enum class KeyInterpolation { Linear, Step, Smooth };

struct AnimatorKey {
    float time = 0;
    std::array<float, 4> value{};
};

// One (object path, property) pair that some state animates; tracks point at it by index so an
// animator resolves each path once and can restore the value it found there.
struct AnimatorBindingInfo {
    std::string path;  // relative to the animator's object; empty is the object itself
    AnimatedProperty property = AnimatedProperty::Position;
};

struct AnimatorTrack {
    int binding = 0;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    // Keys are offsets from the value found when the animator bound (scale: factors of it), so
    // a motion added at run time turns or moves an object from wherever it is.
    bool relative = false;
    std::vector<AnimatorKey> keys;  // sorted by time

    std::array<float, 4> Sample(float time) const;
};

struct AnimatorEventInfo {
    float time = 0;
    std::string method;
    MethodArg arg;
};

struct AnimatorCondition {
    int flag = 0;
    bool value = true;
};

struct AnimatorTransition {
    int to = 0;
    bool onEnd = false;  // waits for the end of the state (of a pass, when it loops)
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    float duration = 0;  // seconds at speed 1
    float speed = 1;
    bool loop = false;
    // A movie-clip sequence played on the movie clip of the animator's object; the end of a
    // pass of it is the state's end.
    std::string sequence;
    std::vector<AnimatorTrack> tracks;
    std::vector<AnimatorEventInfo> events;  // sorted by time
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::string source;  // file name, for messages
    std::vector<std::string> flagNames;
    std::vector<bool> flagDefaults;
    std::vector<AnimatorBindingInfo> bindings;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    int defaultState = 0;

    int FindState(std::string_view name) const;
    int FindFlag(std::string_view name) const;
};

}  // namespace vorn
