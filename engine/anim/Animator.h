#pragma once
// A state machine on a widget or creature: plays the states of its controller on the objects
// under it, keeps the named bool flags code sets, follows transitions on flags and on state
// end, and calls named methods of the object's components at the states' event times.
//
// Re-activating (or re-enabling) an animator restarts it in its default state with the flags
// at their defaults, unless keepStateOnDisable is set. unscaledTime lets an animation finish
// while the game's time scale is 0.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorContent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace vorn {

class MovieClip;
struct ClipAsset;

class Animator : public Component {
    VORN_COMPONENT(Animator, Component)
public:
    AnimatorControllerRef controller;
    float speed = 1;
    bool keepStateOnDisable = false;
    bool unscaledTime = false;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Adds an animator that plays the controller's default state: the one-motion players
    // (rotations) that code attaches to falling limbs and dropped armour.
    static Animator* AddTo(Object& object, std::shared_ptr<const AnimatorController> controller);

    const AnimatorController* Controller() const { return m_Controller.get(); }
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Unknown flag names are reported once per animator and otherwise ignored.
    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const;

    void Play(std::string_view state, float normalizedTime = 0);
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    // Seconds into the current state (at the state's own speed), and the fraction of its length.
    float StateTime() const { return m_Time; }
    float NormalizedTime() const;

    // Flags to their defaults, the animated properties back to their values before the first
    // state, and the default state from its start.
    void ResetState();

    // Called once per frame by the animator system with scaled or unscaled frame time.
    void Advance(float deltaTime);

private:
    friend class AnimatorSystem;
    struct Binding {
        Ref<Object> object;
        Ref<Component> target;  // colour or fill target, when the property needs one
        std::array<float, 4> initial{};
        bool found = false;
    };

    void Bind();
    void Enter(int state, float normalizedTime);
    void Sample(const AnimatorState& state, float time);
    void Apply(size_t binding, const std::array<float, 4>& value);
    std::array<float, 4> Read(size_t binding) const;
    // False when an event changed the state or removed the animator: the rest is skipped.
    bool FireEvents(const AnimatorState& state, float from, float to);
    void FireEvent(const AnimatorEventInfo& event);
    bool PassedEnd(const AnimatorState& state, float from, float to);
    bool TryTransitions(const std::vector<AnimatorTransition>& transitions, bool ended);
    MovieClip* SequencePlayer() const;

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<Binding> m_Bindings;
    std::vector<bool> m_Flags;
    std::vector<std::string> m_WarnedNames;
    int m_State = -1;
    float m_Time = 0;
    float m_PrevTime = 0;
    uint64_t m_Epoch = 0;  // bumped on every state entry
    bool m_Bound = false;
    bool m_EverEnabled = false;
    size_t m_SystemSlot = SIZE_MAX;
    int m_LastClipFrame = -1;  // of a sequence state, to see a pass end
    // The sequence of a sequence state, resolved in the clip's asset.
    const AnimatorState* m_ResolvedState = nullptr;
    const ClipAsset* m_ResolvedAsset = nullptr;
    int m_ResolvedSequence = -1;
};

}  // namespace vorn
