/*
 * Runs the registered reset callbacks in the order they were added.
 */
#include "engine/core/StaticSlot.h"

#include <vector>

namespace vorn {

namespace {
std::vector<std::function<void()>>& Resets() {
    // Built on first call, so a slot constructed during static initialisation can already
    // register.
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void StaticSlots::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticSlots::ResetAll() {
    for (auto& reset : Resets()) reset();
}

}  // namespace vorn
