/*
 * Formats messages and run-log lines and passes them to stderr and to the sinks held in the
 * current runtime's LogState. The logging calls only look that state up and cope with its absence;
 * the setters and ErrorCount create it when needed, so errors are counted only from then on.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/RuntimeState.h"

namespace vorn {

namespace {
struct LogState final : EngineModule {
    Log::Sink eventSink;
    Log::Sink messageSink;
    bool quiet = false;
    int errors = 0;
};
const char* const kWhat = "the log's sinks";

void Message(const char* level, std::string_view message) {
    std::string line = std::string(level) + ": " + std::string(message);
    LogState* state = FindRuntimeState<LogState>();
    // Quiet silences stderr alone; the message sink below still gets the line, without a newline.
    if (!state || !state->quiet) std::fprintf(stderr, "%s\n", line.c_str());
    if (state && state->messageSink) state->messageSink(line);
}

// Clearing needs no runtime; anything else does.
template <class Value>
void Set(Value LogState::*field, Value value) {
    // An empty sink or false is already the default, so with no state there is nothing to clear.
    if (!value && !FindRuntimeState<LogState>()) return;
    RuntimeState<LogState>(kWhat).*field = std::move(value);
}
}  // namespace

void Log::Info(std::string_view message) {
    Message("info", message);
}
void Log::Warn(std::string_view message) {
    Message("warning", message);
}
void Log::Error(std::string_view message) {
    // Without a state the error is still printed but not counted.
    if (LogState* state = FindRuntimeState<LogState>()) ++state->errors;
    Message("error", message);
}

void Log::Event(std::string_view name, std::string_view args) {
    LogState* state = FindRuntimeState<LogState>();
    if (!state || !state->eventSink) return;
    Runtime& rt = Runtime::Current();
    // At frame 12 and game time 0.2 the head is "12 0.200 "; name "Hit" with args "3" makes the
    // line "12 0.200 Hit 3".
    char head[64];
    std::snprintf(head, sizeof head, "%lld %.3f ", static_cast<long long>(rt.TimeData().frameCount),
                  rt.TimeData().gameTime);
    std::string line = head;
    line += name;
    if (!args.empty()) {
        line += ' ';
        line += args;
    }
    state->eventSink(line);
}

void Log::SetEventSink(Sink sink) {
    Set(&LogState::eventSink, std::move(sink));
}
bool Log::HasEventSink() {
    LogState* state = FindRuntimeState<LogState>();
    return state && state->eventSink;
}
void Log::SetMessageSink(Sink sink) {
    Set(&LogState::messageSink, std::move(sink));
}
void Log::SetQuiet(bool quiet) {
    Set(&LogState::quiet, quiet);
}
int Log::ErrorCount() {
    // Made here rather than in Error, which may run while the runtime walks its modules.
    if (!Runtime::TryCurrent()) return 0;
    return RuntimeState<LogState>(kWhat).errors;
}

}  // namespace vorn
