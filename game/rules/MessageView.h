#pragma once
// The message line at the bottom of the battle screen: why a plant cannot go somewhere, what a
// minigame asks. A once-only message shows the first time in a run and never again. The
// subtitle implements it; plants and the battle call the current one, and a scene without one
// shows nothing.
#include <string>

#include "engine/core/Log.h"
#include "game/rules/SceneSingleton.h"

namespace vorn::game {

class MessageView {
public:
    // How long a refusal stays on the line.
    static constexpr float kRefusalTime = 3;

    virtual ~MessageView() = default;
    virtual void ShowMessage(const std::string& message, bool showOnce, float time) = 0;

    // A planting refusal: once per run, for three seconds; the run log has every one.
    static void ShowRefusal(const std::string& message) {
        Log::Event("plant.refused", message);
        if (MessageView* view = SceneSingleton<MessageView>::Get())
            view->ShowMessage(message, true, kRefusalTime);
    }
};

}  // namespace vorn::game
