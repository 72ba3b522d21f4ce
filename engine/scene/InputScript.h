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
//   at 210 rclick 300 400         the secondary (right) button
//   at 220 wheel 0 -1             the mouse wheel (x, y)
//   at 230 focus lost             the window lost the focus (pauses a battle); "focus back"
//   at 240 compose 1 0 ni         the IME's composition in progress: cursor, selection, text
//   at 250 echo input click …     a line in the run log as it is (a recorded script's lines)
// "pixels" instead of "world" gives the output's own pixels (a recorded window's drawable).
// A recorded run's script opens with a header, before the first "at" line:
//   seed 7 / window 1280 720 / clock 1798243200 / frames 4210 / file Players/x 0a1b…
// (the seed, the drawable size, the wall clock at the start in seconds since 1970, the frames
// the run lasted, and each file of the data folder it started from, in hex). Its input lines
// write no "input" line to the log: the run it repeats logged none for a window's input.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace vorn {

struct ScriptedInputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Text,
        Composition,
        SecondaryClick,
        Scroll,
        FocusLost,
        FocusBack
    };
    Kind kind = Kind::PointerMove;
    bool world = false;   // position in world units instead of design-screen pixels
    bool pixels = false;  // position in the output's own pixels
    Vec2 position;        // scroll: the amount
    std::string text;     // key name, typed or composed text
    int cursor = 0;       // composition
    int selectionLength = 0;
};

// What a replay needs of the run it repeats; empty in a hand-written script.
struct ScriptHeader {
    bool present = false;  // any header line
    std::optional<uint64_t> seed;
    std::optional<std::pair<int, int>> window;
    std::optional<int64_t> clock;
    std::optional<int64_t> frames;
    // Relative path in the data folder, and its bytes.
    std::vector<std::pair<std::string, std::string>> files;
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
    const ScriptHeader& Header() const { return m_Header; }

    // Errors name the file and the line; a script with any error is not run.
    static bool Parse(std::string_view text, const std::string& fileName, InputScript& out,
                      std::vector<std::string>& errors);
    static bool Load(const std::string& file, InputScript& out, std::vector<std::string>& errors);

    // A data-folder path a header may name: relative, plain names, no way out of the folder.
    static bool SafeDataPath(std::string_view path);

private:
    std::vector<ScriptAction> m_Actions;
    ScriptHeader m_Header;
};

}  // namespace vorn
