#pragma once
// Messages and the run log. Warnings and errors go to stderr; the run log is one line per event
// (frame number, game time, a short event name and its arguments), written to whatever sink a
// scripted run attaches.
//
// The sinks and the quiet switch belong to the current runtime (see RuntimeState.h): they go
// with it, so a sink a test sets cannot reach the next test. Without a runtime, messages still
// print, events are dropped, and setting a sink or quiet stops the program (clearing is a no-op).
#include <functional>
#include <string>
#include <string_view>

namespace vorn {

class Log {
public:
    static void Info(std::string_view message);
    static void Warn(std::string_view message);
    static void Error(std::string_view message);

    // One run-log line: "<frame> <time> <name> <args>".
    static void Event(std::string_view name, std::string_view args = {});
    using Sink = std::function<void(const std::string& line)>;
    static void SetEventSink(Sink sink);
    static bool HasEventSink();
    // Messages also reach this sink (tests collect errors through it).
    static void SetMessageSink(Sink sink);
    static void SetQuiet(bool quiet);
    // Errors logged in the current runtime since the first call (a scripted run calls it as it
    // begins): a run that met one did not go as asked.
    static int ErrorCount();
};

}  // namespace vorn
