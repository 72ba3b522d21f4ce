#pragma once
// Moves between screens. Most moves replace the scene; a few screens (the almanac) open on top
// of the one the player comes from: its top-level objects are hidden and kept, and `Back` or
// `BackToRoot` shows them again, so a battle paused in its menu survives the visit.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"

namespace vorn::game {

class SceneUtil {
public:
    struct History {
        std::string sceneName;                 // the scene that was active when another opened over it
        std::vector<Ref<Object>> rootObjects;  // the top-level objects hidden then
        // Animators told to keep their state while hidden, with the flag they had before.
        std::vector<std::pair<Ref<Animator>, bool>> keptAnimators;
    };

    // Loads `name` on top of the loaded scenes (at the end of the frame); it becomes active.
    static void OpenScene(const std::string& name);
    // The same, and every animator keeps its state while hidden, so what waits below resumes
    // mid-animation; each gets its own flag back when the scene below shows again.
    static void OpenSceneKeepingAnimations(const std::string& name);
    // Closes the scene on top and shows the one below it as it was.
    static void Back();
    // Closes every scene opened on top and shows the first one again.
    static void BackToRoot();
    static void HideObjectsAndCreateHistory(std::vector<std::pair<Ref<Animator>, bool>> keptAnimators = {});

    // Oldest first.
    static const std::vector<History>& HistoryList();
};

}  // namespace vorn::game
