/*
 * Keeps the list of enabled clips and walks it twice a frame, first to advance them and later to
 * move the objects attached to them. Each clip stores its own index in the list, so leaving needs
 * no search. Leaving during a walk only blanks the slot, and the gaps are closed when the walk
 * ends.
 */
#include "engine/anim/ClipModule.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Time.h"

namespace vorn {

ClipModule& ClipModule::Of(Runtime& runtime) {
    if (auto* m = runtime.GetModule<ClipModule>()) return *m;
    return runtime.AddModule<ClipModule>();
}

void ClipModule::Register(MovieClip& clip) {
    // SIZE_MAX marks a clip that is not in the list, so registering twice adds nothing.
    if (clip.m_RegistryIndex != SIZE_MAX) return;
    clip.m_RegistryIndex = m_Clips.size();
    m_Clips.push_back(&clip);
}

void ClipModule::Unregister(MovieClip& clip) {
    size_t i = clip.m_RegistryIndex;
    if (i == SIZE_MAX || i >= m_Clips.size() || m_Clips[i] != &clip) return;
    m_Clips[i] = nullptr;
    clip.m_RegistryIndex = SIZE_MAX;
    ++m_Holes;
    if (m_Iterating == 0) Compact();
}

void ClipModule::Compact() {
    if (m_Holes == 0) return;
    size_t out = 0;
    // Live entries slide down in order: [A, null, C] becomes [A, C], and the index stored in C
    // goes from 2 to 1.
    for (MovieClip* c : m_Clips) {
        if (!c) continue;
        c->m_RegistryIndex = out;
        m_Clips[out++] = c;
    }
    m_Clips.resize(out);
    m_Holes = 0;
}

void ClipModule::OnAfterUpdate() {
    const double scaled = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    ++m_Iterating;
    // Clips enabled by a frame event start advancing next frame.
    const size_t count = m_Clips.size();
    for (size_t i = 0; i < count; ++i) {
        // Read by index each time, since Advance may register clips and so move the vector's
        // storage.
        MovieClip* c = m_Clips[i];
        if (!c || c->IsRemoved()) continue;
        c->Advance(c->unscaledTime ? unscaled : scaled);
    }
    --m_Iterating;
    Compact();
}

void ClipModule::OnEndOfFrame() {
    ++m_Iterating;
    const size_t count = m_Clips.size();
    for (size_t i = 0; i < count; ++i)
        if (MovieClip* c = m_Clips[i]; c && !c->IsRemoved()) c->UpdateAttachments();
    --m_Iterating;
    Compact();
}

}  // namespace vorn
