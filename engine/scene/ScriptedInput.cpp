#include "engine/scene/ScriptedInput.h"

#include "engine/core/StaticSlot.h"

namespace vorn {

namespace {
// Bound to one runtime's input module, so it is reset with the other process-wide state.
StaticSlot<ScriptedInput::Receiver> s_Receiver;
}  // namespace

void ScriptedInput::SetReceiver(Receiver receiver) { s_Receiver = std::move(receiver); }
bool ScriptedInput::HasReceiver() { return static_cast<bool>(*s_Receiver); }
void ScriptedInput::Deliver(const ScriptedInputEvent& event) {
    if (*s_Receiver) (*s_Receiver)(event);
}

}  // namespace vorn
