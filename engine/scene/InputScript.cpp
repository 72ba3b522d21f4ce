#include "engine/scene/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/input/Key.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {

namespace {

constexpr int kDefaultDragFrames = 10;
// Far beyond any run (about 19 days of frames), and far from where frame arithmetic overflows.
constexpr int64_t kMaxFrame = 100'000'000;
// Positions and time scales beyond these are typing mistakes or hostile, never play.
constexpr double kMaxCoordinate = 1e6;
constexpr double kMaxSpeed = 100;
// A drag expands into one move a frame.
constexpr int64_t kMaxDragFrames = 3600;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the next word; `rest` keeps what follows.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    return word;
}

bool ToNumber(std::string_view word, double& out) {
    if (word.empty()) return false;
    std::string text(word);
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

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

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

class LineParser {
public:
    LineParser(std::string_view rest, std::vector<ScriptAction>& out, int64_t frame)
        : m_Rest(rest), m_Out(out), m_Frame(frame) {}

    // Returns an error message, or empty.
    std::string Command(std::string_view command) {
        if (command == "click" || command == "press" || command == "release" || command == "move")
            return Pointer(command);
        if (command == "drag") return Drag();
        if (command == "key" || command == "keydown" || command == "keyup") return Key(command);
        if (command == "text" || command == "note") {
            std::string text(Trim(m_Rest));
            if (text.empty()) return std::string(command) + " needs some text";
            ScriptAction a = Base(command == "text" ? ScriptAction::Kind::Input : ScriptAction::Kind::Note,
                                  std::string(command) + " " + text);
            a.input.kind = ScriptedInputEvent::Kind::Text;
            a.input.text = text;
            m_Out.push_back(a);
            return {};
        }
        if (command == "speed") {
            double scale = 0;
            if (!ToNumber(NextWord(m_Rest), scale) || scale < 0 || scale > kMaxSpeed || !Trim(m_Rest).empty())
                return "speed needs one time scale from 0 to " + Number(kMaxSpeed);
            ScriptAction a = Base(ScriptAction::Kind::Speed, "speed " + Number(scale));
            a.speed = static_cast<float>(scale);
            m_Out.push_back(a);
            return {};
        }
        return "unknown command '" + std::string(command) +
               "' (click, press, release, move, drag, key, keydown, keyup, text, speed, note)";
    }

private:
    ScriptAction Base(ScriptAction::Kind kind, std::string logLine, int64_t offset = 0) {
        ScriptAction a;
        a.frame = m_Frame + offset;
        a.kind = kind;
        a.logLine = std::move(logLine);
        return a;
    }
    ScriptAction PointerAt(ScriptedInputEvent::Kind kind, Vec2 p, std::string logLine, int64_t offset = 0) {
        ScriptAction a = Base(ScriptAction::Kind::Input, std::move(logLine), offset);
        a.input.kind = kind;
        a.input.world = m_World;
        a.input.position = p;
        return a;
    }
    // Reads an optional "world"/"screen" word, then `count` numbers.
    bool Numbers(double* out, size_t count, size_t optional = 0) {
        std::string_view probe = m_Rest;
        std::string_view space = NextWord(probe);
        if (space == "world" || space == "screen") {
            m_World = space == "world";
            m_Rest = probe;
        }
        for (size_t i = 0; i < count + optional; ++i) {
            std::string_view word = NextWord(m_Rest);
            if (word.empty() && i >= count) return true;
            if (!ToNumber(word, out[i]) || std::abs(out[i]) > kMaxCoordinate) return false;
        }
        return Trim(m_Rest).empty();
    }
    std::string SpaceWord() const { return m_World ? "world" : "screen"; }

    std::string Pointer(std::string_view command) {
        double v[2] = {};
        if (!Numbers(v, 2)) return std::string(command) + " needs [world|screen] X Y";
        Vec2 p{static_cast<float>(v[0]), static_cast<float>(v[1])};
        std::string line = std::string(command) + " " + SpaceWord() + " " + Number(v[0]) + " " + Number(v[1]);
        using K = ScriptedInputEvent::Kind;
        if (command == "click") {
            m_Out.push_back(PointerAt(K::PointerDown, p, line));
            m_Out.push_back(PointerAt(K::PointerUp, p, "", 1));
        } else {
            m_Out.push_back(PointerAt(command == "press"     ? K::PointerDown
                                      : command == "release" ? K::PointerUp
                                                             : K::PointerMove,
                                      p, line));
        }
        return {};
    }

    std::string Drag() {
        double v[5] = {0, 0, 0, 0, kDefaultDragFrames};
        if (!Numbers(v, 4, 1) || v[4] < 1 || v[4] > double(kMaxDragFrames) ||
            v[4] != static_cast<double>(static_cast<int64_t>(v[4])))
            return "drag needs [world|screen] X1 Y1 X2 Y2 [FRAMES from 1 to " +
                   std::to_string(kMaxDragFrames) + "]";
        auto frames = static_cast<int64_t>(v[4]);
        Vec2 from{static_cast<float>(v[0]), static_cast<float>(v[1])};
        Vec2 to{static_cast<float>(v[2]), static_cast<float>(v[3])};
        using K = ScriptedInputEvent::Kind;
        std::string line = "drag " + SpaceWord() + " " + Number(v[0]) + " " + Number(v[1]) + " " +
                           Number(v[2]) + " " + Number(v[3]) + " " + std::to_string(frames);
        m_Out.push_back(PointerAt(K::PointerDown, from, line));
        for (int64_t i = 1; i <= frames; ++i)
            m_Out.push_back(PointerAt(K::PointerMove, Lerp(from, to, static_cast<float>(i) / frames), "", i));
        m_Out.push_back(PointerAt(K::PointerUp, to, "", frames));
        return {};
    }

    std::string Key(std::string_view command) {
        std::string name(NextWord(m_Rest));
        if (name.empty() || !Trim(m_Rest).empty()) return std::string(command) + " needs one key name";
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
        if (command == "key") {
            event(K::KeyDown, line, 0);
            event(K::KeyUp, "", 1);
        } else {
            event(command == "keydown" ? K::KeyDown : K::KeyUp, line, 0);
        }
        return {};
    }

    std::string_view m_Rest;
    std::vector<ScriptAction>& m_Out;
    int64_t m_Frame;
    bool m_World = false;
};

}  // namespace

bool InputScript::Parse(std::string_view text, const std::string& fileName, InputScript& out,
                        std::vector<std::string>& errors) {
    out.m_Actions.clear();
    size_t errorsBefore = errors.size();
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        auto fail = [&](const std::string& message) {
            errors.push_back(fileName + ":" + std::to_string(lineNumber) + ": " + message);
        };
        std::string_view rest = line;
        int64_t frame = 0;
        if (NextWord(rest) != "at" || !ToFrame(NextWord(rest), frame)) {
            fail("expected 'at FRAME COMMAND …'");
            continue;
        }
        if (frame < 1 || frame > kMaxFrame) {
            fail("frames count from 1 to " + std::to_string(kMaxFrame));
            continue;
        }
        std::string_view command = NextWord(rest);
        LineParser parser(rest, out.m_Actions, frame);
        if (std::string problem = parser.Command(command); !problem.empty()) fail(problem);
    }
    std::stable_sort(out.m_Actions.begin(), out.m_Actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.frame < b.frame; });
    return errors.size() == errorsBefore;
}

bool InputScript::Load(const std::string& file, InputScript& out, std::vector<std::string>& errors) {
    std::string text;
    if (!ReadTextFile(file, text)) {
        errors.push_back(file + ": cannot be read");
        return false;
    }
    return Parse(text, file, out, errors);
}

}  // namespace vorn
