/*
 * Keeps a packed list of animator pointers and advances the registered ones once per update pass.
 * An animator stores its own slot, so joining appends and leaving only nulls that slot, both
 * without a search. The nulls stay until the end of a pass, where the list is closed up and the
 * slots are renumbered.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace vorn {

AnimatorSystem& AnimatorSystem::Of(Runtime& runtime) {
    if (auto* system = runtime.GetModule<AnimatorSystem>()) return *system;
    return runtime.AddModule<AnimatorSystem>();
}

void AnimatorSystem::Register(Animator& animator) {
    if (animator.m_SystemSlot != SIZE_MAX) return;
    animator.m_SystemSlot = m_Animators.size();
    m_Animators.push_back(&animator);
}

void AnimatorSystem::Unregister(Animator& animator) {
    size_t slot = animator.m_SystemSlot;
    if (slot == SIZE_MAX || slot >= m_Animators.size() || m_Animators[slot] != &animator) return;
    animator.m_SystemSlot = SIZE_MAX;
    m_Animators[slot] = nullptr;
    ++m_Free;
}

void AnimatorSystem::OnAfterUpdate() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // Animators enabled by an event during the pass start next frame.
    size_t count = m_Animators.size();
    for (size_t i = 0; i < count; ++i) {
        // Read by index on each turn, since an Advance may unregister a later animator or grow the
        // vector.
        Animator* a = m_Animators[i];
        if (a) a->Advance(a->unscaledTime ? unscaled : scaled);
    }
    if (m_Free == 0) return;
    size_t w = 0;
    // Slots A, null, C become A, C: C moves to slot 1 and the list shrinks to 2, with the order
    // kept.
    for (Animator* a : m_Animators) {
        if (!a) continue;
        a->m_SystemSlot = w;
        m_Animators[w++] = a;
    }
    m_Animators.resize(w);
    m_Free = 0;
}

}  // namespace vorn
