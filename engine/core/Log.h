#pragma once
// Messages and the run log. Warnings and errors go to stderr; the run log is one line per event
// (frame number, game time, a short event name and its arguments), written to whatever sink a
// scripted run attaches.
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
};

}  // namespace vorn
