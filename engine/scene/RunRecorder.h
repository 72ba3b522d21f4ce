#pragma once
// Records a run as a script that replays it headless (`vorn --record FILE`): a header with what
// the run started from (seed, the output's size, the wall clock, the data folder's files) and a
// line for each input as it reached the input module, at the frame it was queued for, whatever
// sent it (the window, a script, the autoplayer). Focus changes of the window and the script's
// own log lines are kept too, so the replay logs what the run logged.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace vorn {

class Display;
class Runtime;
struct InputEvent;

class RunRecorder {
public:
    RunRecorder(Runtime& runtime, std::string file, uint64_t seed, int64_t clock);
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // The files of the data folder as they are now.
    void CaptureDataFolder();
    // Before the first frame: the output has its size and the window its focus from here on.
    void BeforeFirstFrame();
    // A script command of its own at the frame about to run ("speed 2", "note …", "echo …").
    void Command(const std::string& command);
    // Writes the script; false with the reason when the file cannot be written.
    bool Write(int64_t framesRun, std::string& problem) const;

    // Bytes as two lowercase hex digits each.
    static std::string Hex(const std::string& bytes);

private:
    void OnInput(const InputEvent& event);
    int64_t NextFrame() const;

    Runtime& m_Runtime;
    std::string m_File;
    std::string m_Header;
    std::string m_Files;
    std::string m_Body;
    Display* m_FocusSource = nullptr;
    Event<bool>::Handle m_FocusHandle = 0;
};

}  // namespace vorn
