#pragma once
// Advances every enabled movie clip once per frame after Update (firing their frame events),
// moves objects attached to clip parts at the end of the frame, and hands the clips to drawing.
// Clips register themselves when enabled, so no frame scans the scene.
#include <vector>

#include "engine/core/Runtime.h"

namespace vorn {

class MovieClip;

class ClipModule final : public EngineModule {
public:
    // The runtime's clip module, added on first use.
    static ClipModule& Of(Runtime& runtime);

    void OnAfterUpdate() override;
    void OnEndOfFrame() override;

    size_t ClipCount() const { return m_Clips.size() - m_Holes; }
    // Enabled clips in registration order; null entries are clips that left meanwhile.
    const std::vector<MovieClip*>& Clips() const { return m_Clips; }

    void Register(MovieClip& clip);
    void Unregister(MovieClip& clip);

private:
    void Compact();

    std::vector<MovieClip*> m_Clips;
    size_t m_Holes = 0;
    int m_Iterating = 0;
};

}  // namespace vorn
