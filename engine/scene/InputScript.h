#pragma once
// Timed input for scripted runs. One command a line, "at FRAME COMMAND ARGS"; blank lines and
// lines starting with '#' are skipped. Pointer positions are screen pixels of the 1920x1080
// design screen (origin top left, y down) unless the command says "world" (world units, y up):
//   at 120 click 960 540          press this frame, release the next
//   at 130 click world 2.5 -1
//   at 140 press 100 200 / at 150 release 100 200 / at 145 move 120 210
//   at 160 drag 100 100 400 300 20   press, move over 20 frames, release
//   at 170 key Escape             down this frame, up the next; keydown / keyup hold a key
//   at 180 text 小明               typed text, the rest of the line
//   at 190 speed 2                time scale from this frame on
//   at 200 note wave two          a line in the run log
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace vorn {

struct ScriptedInputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };
    Kind kind = Kind::PointerMove;
    bool world = false;  // position in world units instead of design-screen pixels
    Vec2 position;
    std::string text;  // key name or typed text
};

struct ScriptAction {
    enum class Kind { Input, Speed, Note };
    int64_t frame = 1;
    Kind kind = Kind::Input;
    ScriptedInputEvent input;
    float speed = 1;
    // The run-log line of the command that made this action; empty for the later steps of a
    // command that spans frames (a click's release, a drag's moves).
    std::string logLine;
};

class InputScript {
public:
    // Sorted by frame; within a frame, in file order.
    const std::vector<ScriptAction>& Actions() const { return m_Actions; }

    // Errors name the file and the line; a script with any error is not run.
    static bool Parse(std::string_view text, const std::string& fileName, InputScript& out,
                      std::vector<std::string>& errors);
    static bool Load(const std::string& file, InputScript& out, std::vector<std::string>& errors);

private:
    std::vector<ScriptAction> m_Actions;
};

}  // namespace vorn
