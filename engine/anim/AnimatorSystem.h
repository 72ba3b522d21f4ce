#pragma once
// Advances every enabled animator once per frame, after Update and the timers: a registry of
// the animators that are active, so no frame walks the scene to find them.
#include <vector>

#include "engine/core/Runtime.h"

namespace vorn {

class Animator;

class AnimatorSystem : public EngineModule {
public:
    // The runtime's animator system, added on first use.
    static AnimatorSystem& Of(Runtime& runtime);

    void Register(Animator& animator);
    void Unregister(Animator& animator);
    void OnAfterUpdate() override;
    size_t Count() const { return m_Animators.size() - m_Free; }

private:
    std::vector<Animator*> m_Animators;  // null where removed during a pass
    size_t m_Free = 0;
};

}  // namespace vorn
