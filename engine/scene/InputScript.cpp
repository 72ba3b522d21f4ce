/*
 * Turns script text into a list of actions sorted by frame, plus an optional header. Parse cuts
 * the text into lines; header words go to HeaderLine, and each "at" line gets a LineParser of its
 * own that appends one or more actions. Errors are collected over the whole text, so one pass
 * reports every bad line. Commands that span frames are expanded here, which leaves the player
 * nothing to do but deliver actions in order.
 */
#include "engine/scene/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/input/Key.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {

namespace {

// Drag places this in its fifth slot before reading, so a line without a frame count keeps it.
constexpr int kDefaultDragFrames = 10;
// Far beyond any run (about 19 days of frames), and far from where frame arithmetic overflows.
constexpr int64_t kMaxFrame = 100'000'000;
// Positions and time scales beyond these are typing mistakes or hostile, never play.
constexpr double kMaxCoordinate = 1e6;
constexpr double kMaxSpeed = 100;
// A drag expands into one move a frame.
constexpr int64_t kMaxDragFrames = 3600;

// Returns a view into the same text, without copying. Dropping '\r' lets files with CRLF line ends
// parse like the others.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the next word; `rest` keeps what follows.
std::string_view NextWord(std::string_view& rest) {
    // From "click 960 540" this takes "click" and leaves " 960 540". When nothing is left the word
    // is empty, which callers treat as a missing argument.
    rest = Trim(rest);
    size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    return word;
}

// The word is copied because strtod needs a terminated string. The end pointer must reach the last
// character, so "12px" fails, and isfinite turns away "inf", "nan" and overflow such as 1e999.
// `out` is written even on failure, so look at the result first.
bool ToNumber(std::string_view word, double& out) {
    if (word.empty()) return false;
    std::string text(word);
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// Negative numbers pass, so each caller checks its own range. errno is cleared first because
// strtoll sets it on overflow but does not reset it on success. On failure `out` is left alone.
bool ToFrame(std::string_view word, int64_t& out) {
    if (word.empty()) return false;
    std::string text(word);
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (end != text.c_str() + text.size() || errno == ERANGE) return false;
    out = v;
    return true;
}

// Keeps six significant digits and drops trailing zeros: 960 gives "960", 1234.5678 gives
// "1234.57". This is for messages and log lines only; the actions carry the parsed value.
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Handles the part of one "at" line after its command word. Each command checks all its arguments
// before it appends, so a line that fails adds no actions. Both the text behind `rest` and the
// list behind `out` must outlive the parser.
class LineParser {
public:
    LineParser(std::string_view rest, std::vector<ScriptAction>& out, int64_t frame)
        : m_Rest(rest), m_Out(out), m_Frame(frame) {}

    // Returns an error message, or empty.
    std::string Command(std::string_view command) {
        if (command == "click" || command == "press" || command == "release" || command == "move" ||
            command == "rclick")
            return Pointer(command);
        if (command == "drag") return Drag();
        if (command == "rclick") return Pointer(command);
        if (command == "wheel") return Wheel();
        if (command == "focus") return Focus();
        if (command == "compose") return Compose();
        if (command == "key" || command == "keydown" || command == "keyup") return Key(command);
        if (command == "text" || command == "note" || command == "echo") {
            std::string text(Trim(m_Rest));
            if (text.empty()) return std::string(command) + " needs some text";
            // For "echo" the log line is the text alone, so its first word becomes the event name;
            // "note" and "text" keep their command word in front. The input fields are filled for
            // notes too, but the player delivers only actions of kind Input.
            ScriptAction a = Base(command == "text" ? ScriptAction::Kind::Input : ScriptAction::Kind::Note,
                                  command == "echo" ? text : std::string(command) + " " + text);
            a.input.kind = ScriptedInputEvent::Kind::Text;
            a.input.text = text;
            m_Out.push_back(a);
            return {};
        }
        if (command == "speed") {
            double scale = 0;
            // Zero is accepted, negative scales are not, and a second word after the number fails
            // the line.
            if (!ToNumber(NextWord(m_Rest), scale) || scale < 0 || scale > kMaxSpeed || !Trim(m_Rest).empty())
                return "speed needs one time scale from 0 to " + Number(kMaxSpeed);
            ScriptAction a = Base(ScriptAction::Kind::Speed, "speed " + Number(scale));
            a.speed = static_cast<float>(scale);
            m_Out.push_back(a);
            return {};
        }
        return "unknown command '" + std::string(command) +
               "' (click, press, release, move, drag, rclick, wheel, key, keydown, keyup, text, compose, "
               "focus, speed, note, echo)";
    }

private:
    // `offset` counts frames after the line's own: a click at 120 puts its release at offset 1,
    // frame 121.
    ScriptAction Base(ScriptAction::Kind kind, std::string logLine, int64_t offset = 0) {
        ScriptAction a;
        a.frame = m_Frame + offset;
        a.kind = kind;
        a.logLine = std::move(logLine);
        return a;
    }
    // Call it after Numbers, which settles m_Space. At most one of the two flags is set; with
    // neither, the position is in design-screen pixels.
    ScriptAction PointerAt(ScriptedInputEvent::Kind kind, Vec2 p, std::string logLine, int64_t offset = 0) {
        ScriptAction a = Base(ScriptAction::Kind::Input, std::move(logLine), offset);
        a.input.kind = kind;
        a.input.world = m_Space == "world";
        a.input.pixels = m_Space == "pixels";
        a.input.position = p;
        return a;
    }
    // Reads an optional "world"/"screen"/"pixels" word, then `count` numbers.
    bool Numbers(double* out, size_t count, size_t optional = 0) {
        // The first word is read from a copy, and m_Rest moves on only if it names a space.
        // Otherwise that word is the first number and has to stay unread.
        std::string_view probe = m_Rest;
        std::string_view space = NextWord(probe);
        if (space == "world" || space == "screen" || space == "pixels") {
            m_Space = space;
            m_Rest = probe;
        }
        // The first `count` numbers are required; running out after them is a success that leaves
        // the remaining slots as the caller filled them. "drag 1 2 3 4" ends at i = 4 with the
        // fifth slot still 10, while "click 5" fails at i = 1.
        for (size_t i = 0; i < count + optional; ++i) {
            std::string_view word = NextWord(m_Rest);
            if (word.empty() && i >= count) return true;
            if (!ToNumber(word, out[i]) || std::abs(out[i]) > kMaxCoordinate) return false;
        }
        return Trim(m_Rest).empty();
    }
    std::string SpaceWord() const { return std::string(m_Space); }

    std::string Pointer(std::string_view command) {
        double v[2] = {};
        if (!Numbers(v, 2)) return std::string(command) + " needs [world|screen|pixels] X Y";
        Vec2 p{static_cast<float>(v[0]), static_cast<float>(v[1])};
        std::string line = std::string(command) + " " + SpaceWord() + " " + Number(v[0]) + " " + Number(v[1]);
        using K = ScriptedInputEvent::Kind;
        // A click becomes two actions, down on this frame and up on the next. The second has an
        // empty log line, so the command is logged once.
        if (command == "click") {
            m_Out.push_back(PointerAt(K::PointerDown, p, line));
            m_Out.push_back(PointerAt(K::PointerUp, p, "", 1));
        } else {
            m_Out.push_back(PointerAt(command == "press"     ? K::PointerDown
                                      : command == "release" ? K::PointerUp
                                      : command == "rclick"  ? K::SecondaryClick
                                                             : K::PointerMove,
                                      p, line));
        }
        return {};
    }

    std::string Drag() {
        double v[5] = {0, 0, 0, 0, kDefaultDragFrames};
        // The range is tested before the cast to an integer, and casting there and back shows a
        // fraction: 2.5 becomes 2 and no longer matches.
        if (!Numbers(v, 4, 1) || v[4] < 1 || v[4] > double(kMaxDragFrames) ||
            v[4] != static_cast<double>(static_cast<int64_t>(v[4])))
            return "drag needs [world|screen|pixels] X1 Y1 X2 Y2 [FRAMES from 1 to " +
                   std::to_string(kMaxDragFrames) + "]";
        auto frames = static_cast<int64_t>(v[4]);
        Vec2 from{static_cast<float>(v[0]), static_cast<float>(v[1])};
        Vec2 to{static_cast<float>(v[2]), static_cast<float>(v[3])};
        using K = ScriptedInputEvent::Kind;
        std::string line = "drag " + SpaceWord() + " " + Number(v[0]) + " " + Number(v[1]) + " " +
                           Number(v[2]) + " " + Number(v[3]) + " " + std::to_string(frames);
        // "at 160 drag 100 100 400 300 20" gives a press at 160, moves at 161 to 180 that each add
        // 15 across and 10 down, and a release at 180. The release is appended after the last
        // move, and the stable sort keeps it there although both share a frame.
        m_Out.push_back(PointerAt(K::PointerDown, from, line));
        for (int64_t i = 1; i <= frames; ++i)
            m_Out.push_back(PointerAt(K::PointerMove, Lerp(from, to, static_cast<float>(i) / frames), "", i));
        m_Out.push_back(PointerAt(K::PointerUp, to, "", frames));
        return {};
    }

    std::string Key(std::string_view command) {
        std::string name(NextWord(m_Rest));
        if (name.empty() || !Trim(m_Rest).empty()) return std::string(command) + " needs one key name";
        // The lookup only checks the name here. The event carries the name itself as text.
        if (!KeyFromName(name))
            return "unknown key '" + name + "' (names: A-Z, 0-9, Up, Down, Space, Return, Escape, F1...)";
        using K = ScriptedInputEvent::Kind;
        auto event = [&](K kind, std::string line, int64_t offset) {
            ScriptAction a = Base(ScriptAction::Kind::Input, std::move(line), offset);
            a.input.kind = kind;
            a.input.text = name;
            m_Out.push_back(a);
        };
        std::string line = std::string(command) + " " + name;
        // "key" is a press on this frame and a release on the next, with one log line between
        // them. "keydown" makes only the press, so the script needs a "keyup" to end it.
        if (command == "key") {
            event(K::KeyDown, line, 0);
            event(K::KeyUp, "", 1);
        } else {
            event(command == "keydown" ? K::KeyDown : K::KeyUp, line, 0);
        }
        return {};
    }

    // Reads its numbers directly instead of through Numbers, because an amount of scrolling has no
    // coordinate space: "wheel world 0 1" is an error.
    std::string Wheel() {
        double v[2] = {};
        for (double& d : v)
            if (!ToNumber(NextWord(m_Rest), d) || std::abs(d) > kMaxCoordinate) return "wheel needs X Y";
        if (!Trim(m_Rest).empty()) return "wheel needs X Y";
        ScriptAction a = Base(ScriptAction::Kind::Input, "wheel " + Number(v[0]) + " " + Number(v[1]));
        a.input.kind = ScriptedInputEvent::Kind::Scroll;
        a.input.position = {static_cast<float>(v[0]), static_cast<float>(v[1])};
        m_Out.push_back(a);
        return {};
    }

    std::string Focus() {
        std::string_view state = NextWord(m_Rest);
        if ((state != "lost" && state != "back") || !Trim(m_Rest).empty()) return "focus needs lost or back";
        ScriptAction a = Base(ScriptAction::Kind::Input, "focus " + std::string(state));
        a.input.kind =
            state == "lost" ? ScriptedInputEvent::Kind::FocusLost : ScriptedInputEvent::Kind::FocusBack;
        m_Out.push_back(a);
        return {};
    }

    std::string Compose() {
        int64_t cursor = 0, selection = 0;
        // ToFrame serves as a plain whole-number reader here, hence the tests for negatives. The
        // upper limit of 100,000,000 keeps the later casts to int in range. Unlike "text", this
        // command accepts empty text.
        if (!ToFrame(NextWord(m_Rest), cursor) || !ToFrame(NextWord(m_Rest), selection) || cursor < 0 ||
            selection < 0 || cursor > kMaxFrame || selection > kMaxFrame)
            return "compose needs CURSOR SELECTION [TEXT]";
        std::string text(Trim(m_Rest));
        ScriptAction a = Base(ScriptAction::Kind::Input, "compose " + std::to_string(cursor) + " " +
                                                             std::to_string(selection) + " " + text);
        a.input.kind = ScriptedInputEvent::Kind::Composition;
        a.input.text = text;
        a.input.cursor = static_cast<int>(cursor);
        a.input.selectionLength = static_cast<int>(selection);
        m_Out.push_back(a);
        return {};
    }

    // The unread part of the line. Every read takes words off its front, so arguments must be read
    // in the order they are written.
    std::string_view m_Rest;
    std::vector<ScriptAction>& m_Out;
    int64_t m_Frame;
    std::string_view m_Space = "screen";
};

// Two hex digits a byte.
bool FromHex(std::string_view hex, std::string& out) {
    // "0a1b" gives the bytes 10 and 27, the second from 1 * 16 + 11. An empty string succeeds with
    // no bytes, which is how a header names an empty file.
    if (hex.size() % 2 != 0) return false;
    auto digit = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    };
    out.clear();
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        int high = digit(hex[i]), low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        out.push_back(static_cast<char>(high * 16 + low));
    }
    return true;
}

// One header line into `header`; an error message, or empty.
std::string HeaderLine(std::string_view word, std::string_view rest, ScriptHeader& header) {
    // Set before the line is checked, so a faulty header line marks the header as present too;
    // Parse then fails for the error.
    header.present = true;
    // `out` may be written even when the range test fails, so the callers keep it in a local until
    // the result is known.
    auto whole = [](std::string_view w, int64_t smallest, int64_t largest, int64_t& out) {
        return ToFrame(w, out) && out >= smallest && out <= largest;
    };
    // Read with strtoull so the full unsigned 64-bit range fits. That function accepts a minus
    // sign and wraps, turning "-1" into 18446744073709551615, which is why a leading '-' is
    // refused separately.
    if (word == "seed") {
        std::string text(NextWord(rest));
        char* end = nullptr;
        errno = 0;
        unsigned long long seed = std::strtoull(text.c_str(), &end, 10);
        if (text.empty() || text[0] == '-' || end != text.c_str() + text.size() || errno == ERANGE ||
            !Trim(rest).empty())
            return "seed needs a whole number";
        header.seed = seed;
        return {};
    }
    if (word == "window") {
        int64_t w = 0, h = 0;
        if (!whole(NextWord(rest), 16, 16384, w) || !whole(NextWord(rest), 16, 16384, h) ||
            !Trim(rest).empty())
            return "window needs WIDTH HEIGHT, each from 16 to 16384 pixels";
        header.window = {static_cast<int>(w), static_cast<int>(h)};
        return {};
    }
    if (word == "clock" || word == "frames") {
        int64_t value = 0;
        // Both accept 0. The clock may go up to half the int64_t range, which leaves room for
        // adding to it without overflow.
        if (!whole(NextWord(rest), 0, word == "frames" ? kMaxFrame : INT64_MAX / 2, value) ||
            !Trim(rest).empty())
            return std::string(word) + " needs a whole number";
        (word == "clock" ? header.clock : header.frames) = value;
        return {};
    }
    if (word == "file") {
        std::string path(NextWord(rest));
        std::string bytes;
        // The path is checked before anything is stored. It is a single word, so it cannot hold a
        // space. Each "file" line adds an entry, whereas a repeated "seed", "window", "clock" or
        // "frames" replaces the earlier value.
        if (!InputScript::SafeDataPath(path)) return "file needs a plain relative path, not '" + path + "'";
        if (!FromHex(Trim(rest), bytes)) return "file needs PATH and its bytes in hex";
        header.files.emplace_back(path, std::move(bytes));
        return {};
    }
    return {};
}

}  // namespace

// `out` is emptied first, but `errors` is only appended to and may already hold messages. After a
// failure `out` still contains the actions of the lines that parsed, so the return value decides
// whether it may be used.
bool InputScript::Parse(std::string_view text, const std::string& fileName, InputScript& out,
                        std::vector<std::string>& errors) {
    out.m_Actions.clear();
    out.m_Header = {};
    size_t errorsBefore = errors.size();
    int lineNumber = 0;
    size_t start = 0;
    // With <= a last line without a newline is read as well: for "a\nb" the second line ends at 3,
    // start becomes 4 and the loop stops. Text ending in a newline yields one more empty line,
    // which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank lines and '#' lines are skipped, so the number in a message matches
        // the line in the file.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        auto fail = [&](const std::string& message) {
            errors.push_back(fileName + ":" + std::to_string(lineNumber) + ": " + message);
        };
        std::string_view rest = line;
        int64_t frame = 0;
        std::string_view first = NextWord(rest);
        if (first == "seed" || first == "window" || first == "clock" || first == "frames" ||
            first == "file") {
            if (!out.m_Actions.empty()) {
                fail("header lines (" + std::string(first) + ") come before the first 'at' line");
                continue;
            }
            if (std::string problem = HeaderLine(first, rest, out.m_Header); !problem.empty()) fail(problem);
            continue;
        }
        if (first != "at" || !ToFrame(NextWord(rest), frame)) {
            fail("expected 'at FRAME COMMAND …'");
            continue;
        }
        // With this cap, adding a drag's offset of at most 3600 stays far from overflow.
        if (frame < 1 || frame > kMaxFrame) {
            fail("frames count from 1 to " + std::to_string(kMaxFrame));
            continue;
        }
        std::string_view command = NextWord(rest);
        // A new parser for each line also puts the coordinate space back to "screen", so "world"
        // on one line does not carry over to the next.
        LineParser parser(rest, out.m_Actions, frame);
        if (std::string problem = parser.Command(command); !problem.empty()) fail(problem);
    }
    // Lines may stand in any order, and a drag appends frames that pass the next line's. With a
    // drag from 160 to 180 and a key at 170, the key is appended last but has to play in the
    // middle. The sort must be stable: actions on the same frame keep their order, such as a last
    // move before its release.
    std::stable_sort(out.m_Actions.begin(), out.m_Actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.frame < b.frame; });
    // A recorded run's input was not logged as it came; the lines its script wrote are echoed.
    if (out.m_Header.present)
        for (ScriptAction& a : out.m_Actions)
            if (a.kind == ScriptAction::Kind::Input) a.logLine.clear();
    // Compared with the count at entry, so messages left by an earlier call do not make this one
    // fail.
    return errors.size() == errorsBefore;
}

bool InputScript::SafeDataPath(std::string_view path) {
    if (path.empty() || path.size() > 255) return false;
    size_t start = 0;
    while (start <= path.size()) {
        // min turns "not found" into the path's length, so the last part is handled like the
        // others. An absolute "/x", a double "a//b" and a trailing "a/" each produce an empty part
        // and are refused, and the character list below excludes backslashes and colons. A name
        // such as "a..b" passes, since only whole parts of "." or ".." are barred.
        size_t end = std::min(path.find('/', start), path.size());
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' ||
                  c == '%'))
                return false;
        start = end + 1;
    }
    return true;
}

// If the file cannot be read, `out` keeps its former content, as Parse is what clears it.
bool InputScript::Load(const std::string& file, InputScript& out, std::vector<std::string>& errors) {
    std::string text;
    if (!ReadTextFile(file, text)) {
        errors.push_back(file + ": cannot be read");
        return false;
    }
    return Parse(text, file, out, errors);
}

}  // namespace vorn
