// Feeds arbitrary text to the --script parser. A script either parses without an error or is
// refused with at least one, and what parses is in frame order, every frame and speed in range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    vorn::InputScript script;
    std::vector<std::string> errors;
    bool parsed = vorn::InputScript::Parse(text, "fuzz.txt", script, errors);
    if (parsed != errors.empty()) std::abort();
    if (!parsed) return 0;
    int64_t previous = 1;
    for (const vorn::ScriptAction& action : script.Actions()) {
        if (action.frame < previous) std::abort();
        previous = action.frame;
        if (!std::isfinite(action.speed) || action.speed < 0) std::abort();
        if (!std::isfinite(action.input.position.x) || !std::isfinite(action.input.position.y)) std::abort();
    }
    return 0;
}
