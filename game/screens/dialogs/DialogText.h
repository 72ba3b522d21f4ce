#pragma once
// Dialog texts are optional in a layout: a dialog without a title simply has no title text.
#include <string>

#include "engine/ui/Text.h"

namespace vorn::game {

inline void SetDialogText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace vorn::game
