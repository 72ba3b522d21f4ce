/*
 * Builds a replay script as text while a run goes. The constructor starts the header and hooks the
 * input module's watcher, CaptureDataFolder fills the file section, and BeforeFirstFrame adds the
 * window size and starts listening for focus changes. Input, focus and command lines gather in
 * m_Body in order of arrival, each stamped with the coming frame. Nothing reaches the disk until
 * Write joins the parts, so the recorder has to live until the last frame has run.
 */
#include "engine/scene/RunRecorder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/InputModule.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/InputScript.h"

namespace vorn {

namespace {

// As many digits as bring the same float back.
std::string Exact(float v) {
    // Nine significant digits tell any two floats apart: 0.1f becomes "0.100000001". The longest
    // results, about 15 characters, fit the buffer with room to spare.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

std::string At(Vec2 p) {
    return "pixels " + Exact(p.x) + " " + Exact(p.y);
}

// Typed text the script's line keeps whole: no line breaks, nothing the line's trim would drop.
bool KeepsOnALine(const std::string& text) {
    if (text.empty() || text.front() == ' ' || text.back() == ' ') return false;
    for (char c : text)
        if (c == '\n' || c == '\r' || c == '\t') return false;
    return true;
}

}  // namespace

RunRecorder::RunRecorder(Runtime& runtime, std::string file, uint64_t seed, int64_t clock)
    : m_Runtime(runtime), m_File(std::move(file)) {
    m_Header =
        "# a recorded run: replay it with vorn --headless --script FILE (and the same --level or --scene)\n";
    m_Header += "seed " + std::to_string(seed) + "\nclock " + std::to_string(clock) + "\n";
    if (InputModule* input = runtime.GetModule<InputModule>())
        input->SetWatcher([this](const InputEvent& event) { OnInput(event); });
}

RunRecorder::~RunRecorder() {
    // The watcher captures `this`, so it has to go before the object does.
    if (InputModule* input = m_Runtime.GetModule<InputModule>()) input->SetWatcher(nullptr);
    // The stored display is compared before it is used: once the render module has switched to
    // another display, the old pointer may dangle and is left alone.
    if (RenderModule* render = m_Runtime.GetModule<RenderModule>();
        render && m_FocusSource == &render->GetDisplay())
        m_FocusSource->FocusChanged.Remove(m_FocusHandle);
}

void RunRecorder::CaptureDataFolder() {
    namespace fs = std::filesystem;
    const fs::path root = DataFolder::Path();
    std::error_code ec;
    std::vector<std::string> paths;
    // A missing folder or a failed step sets ec, which ends the walk without an exception and
    // keeps what was found so far.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string relative = it->path().lexically_relative(root).generic_string();
        // A half-written file is no part of what the run started from.
        if (relative.ends_with(".tmp") || !InputScript::SafeDataPath(relative)) continue;
        paths.push_back(relative);
    }
    // Directory order is unspecified; sorting gives the same folder the same script text.
    std::sort(paths.begin(), paths.end());
    m_Files.clear();
    for (const std::string& relative : paths) {
        ReadResult read = Files::ReadAll((root / relative).string());
        // Hex keeps binary content and line breaks on the one line.
        if (read.Ok()) m_Files += "file " + relative + " " + Hex(read.data) + "\n";
    }
}

void RunRecorder::BeforeFirstFrame() {
    RenderModule* render = m_Runtime.GetModule<RenderModule>();
    // Without a render module m_FocusSource stays null, and the destructor then has no focus
    // handler to remove.
    if (!render) return;
    PixelSize size = render->OutputSize();
    m_Header += "window " + std::to_string(size.w) + " " + std::to_string(size.h) + "\n";
    m_FocusSource = &render->GetDisplay();
    m_FocusHandle = m_FocusSource->FocusChanged.Add([this](bool focused) {
        m_Body += "at " + std::to_string(NextFrame()) + (focused ? " focus back\n" : " focus lost\n");
    });
}

// The number of the frame about to run, by the same sum as ScriptedRun::StepFrame: with a
// frameCount of 0, lines begin "at 1".
int64_t RunRecorder::NextFrame() const {
    return m_Runtime.TimeData().frameCount + 1;
}

void RunRecorder::Command(const std::string& command) {
    m_Body += "at " + std::to_string(NextFrame()) + " " + command + "\n";
}

void RunRecorder::OnInput(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::PointerDown:
            return Command("press " + At(e.position));
        case K::PointerUp:
            return Command("release " + At(e.position));
        case K::PointerMove:
            return Command("move " + At(e.position));
        case K::SecondaryClick:
            return Command("rclick " + At(e.position));
        case K::Scroll:
            return Command("wheel " + Exact(e.position.x) + " " + Exact(e.position.y));
        case K::KeyDown:
        case K::KeyUp:
            // None and Count are enum markers, not keys a replay could press.
            if (e.key == Key::None || e.key == Key::Count) return;
            return Command((e.kind == K::KeyDown ? "keydown " : "keyup ") + std::string(KeyName(e.key)));
        case K::Text:
            if (KeepsOnALine(e.text)) Command("text " + e.text);
            return;
        case K::Composition:
            // An empty composition is recorded too, as "compose 0 0" with no text after the
            // numbers.
            if (e.text.empty() || KeepsOnALine(e.text))
                Command("compose " + std::to_string(e.cursor) + " " + std::to_string(e.selectionLength) +
                        (e.text.empty() ? "" : " " + e.text));
            return;
    }
}

bool RunRecorder::Write(int64_t framesRun, std::string& problem) const {
    // The frame count is known only at the end, which is why it is added here and not in the
    // constructor.
    std::string text = m_Header + "frames " + std::to_string(framesRun) + "\n" + m_Files + m_Body;
    if (!Files::WriteInPlace(m_File, text, &problem)) {
        problem = "cannot write the recorded run to '" + m_File + "': " + problem;
        return false;
    }
    return true;
}

std::string RunRecorder::Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, so that bytes from 0x80 up don't become negative indexes: 0xE9 gives 14 and 9,
    // written "e9".
    for (unsigned char c : bytes) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 15]);
    }
    return out;
}

}  // namespace vorn
