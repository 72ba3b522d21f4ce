#pragma once
// Where scripted input goes. The input module registers a receiver when it starts and queues
// what it receives for its next frame start, as it does with the platform's events. Without a
// receiver, scripted input only shows in the run log. The receiver belongs to the current
// runtime.
#include <functional>

#include "engine/scene/InputScript.h"

namespace vorn {

class ScriptedInput {
public:
    using Receiver = std::function<void(const ScriptedInputEvent&)>;
    static void SetReceiver(Receiver receiver);
    static bool HasReceiver();
    static void Deliver(const ScriptedInputEvent& event);
};

}  // namespace vorn
