#include "engine/scene/ScriptedInput.h"

#include "engine/core/RuntimeState.h"

namespace vorn {

namespace {
// Bound to one runtime's input module, so it lives in that runtime.
struct ReceiverSlot final : EngineModule {
    ScriptedInput::Receiver receiver;
};
ReceiverSlot* Find() {
    return FindRuntimeState<ReceiverSlot>();
}
}  // namespace

void ScriptedInput::SetReceiver(Receiver receiver) {
    if (!receiver && !Find()) return;
    RuntimeState<ReceiverSlot>("the scripted input receiver").receiver = std::move(receiver);
}
bool ScriptedInput::HasReceiver() {
    ReceiverSlot* slot = Find();
    return slot && slot->receiver;
}
void ScriptedInput::Deliver(const ScriptedInputEvent& event) {
    if (ReceiverSlot* slot = Find(); slot && slot->receiver) slot->receiver(event);
}

}  // namespace vorn
