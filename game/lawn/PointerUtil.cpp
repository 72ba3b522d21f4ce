/*
 * Tests the pointer's current position against the UI; without a UI system the answer is false.
 */
#include "game/lawn/PointerUtil.h"

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace vorn::game {

bool PointerUtil::IsPointerOverUI() {
    UiSystem* ui = UiSystem::Find();
    return ui && ui->Raycast(Input::PointerPosition()) != nullptr;
}

}  // namespace vorn::game
