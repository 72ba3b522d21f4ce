#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Runtime.h"

namespace vorn {

namespace {
struct LogState {
    Log::Sink eventSink;
    Log::Sink messageSink;
    bool quiet = false;
};
LogState& State() {
    static LogState state;
    return state;
}
void Message(const char* level, std::string_view message) {
    std::string line = std::string(level) + ": " + std::string(message);
    if (!State().quiet) std::fprintf(stderr, "%s\n", line.c_str());
    if (State().messageSink) State().messageSink(line);
}
}  // namespace

void Log::Info(std::string_view message) { Message("info", message); }
void Log::Warn(std::string_view message) { Message("warning", message); }
void Log::Error(std::string_view message) { Message("error", message); }

void Log::Event(std::string_view name, std::string_view args) {
    if (!State().eventSink) return;
    Runtime* rt = Runtime::TryCurrent();
    long long frame = rt ? static_cast<long long>(rt->TimeData().frameCount) : 0;
    double time = rt ? rt->TimeData().gameTime : 0.0;
    char head[64];
    std::snprintf(head, sizeof head, "%lld %.3f ", frame, time);
    std::string line = head;
    line += name;
    if (!args.empty()) {
        line += ' ';
        line += args;
    }
    State().eventSink(line);
}

void Log::SetEventSink(Sink sink) { State().eventSink = std::move(sink); }
bool Log::HasEventSink() { return static_cast<bool>(State().eventSink); }
void Log::SetMessageSink(Sink sink) { State().messageSink = std::move(sink); }
void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

}  // namespace vorn
