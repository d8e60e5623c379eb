/*
 * Every log call ends in Write, which builds one entry and offers it to the memory list, standard
 * error and the extra sinks. Each of the three has its own rule for lines written while the log is
 * off. All state lives in a single LogState, which the other methods switch, read or empty.
 */
#include "engine/core/Log.h"

#include "engine/core/Exception.h"
#include "engine/core/Time.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

namespace engine {
namespace {

struct SinkEntry {
    int token;
    Log::Sink sink;
    bool receiveSuppressed;
};

struct LogState {
    bool enabled = true;
    bool captureWhileDisabled = false;
    bool toStderr = false;
    // Reset leaves this alone because the sinks survive it, so their tokens must stay distinct
    // from new ones.
    int nextToken = 1;
    int debugBreaks = 0;
    std::vector<LogEntry> entries;
    std::vector<SinkEntry> sinks;
    std::unordered_set<std::string> onceTexts;
    LogState() {
        // Read once, when State() first runs; only the exact value "1" counts. An unset variable
        // gives null, which is tested before a string is built from it.
        const char* env = std::getenv("ENGINE_LOG_STDERR");
        toStderr = env && std::string(env) == "1";
    }
};

LogState& State() {
    // Built on first use, so a log call from another file's static initialiser finds it ready.
    static LogState state;
    return state;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "I";
    case LogLevel::Warning: return "W";
    case LogLevel::Error: return "E";
    }
    return "?";
}

} // namespace

void Log::Write(LogLevel level, const std::string& text) {
    LogState& s = State();
    LogEntry entry{level, Time::FrameCount(), Time::RealtimeSinceStartupAsDouble(), text, !s.enabled};
    if (s.enabled || s.captureWhileDisabled) s.entries.push_back(entry);
    if (s.enabled && s.toStderr) std::fprintf(stderr, "[%s] %s\n", LevelTag(level), text.c_str());
    // Walks the live vector, so a sink must not add or remove sinks from inside its call.
    for (const SinkEntry& sink : s.sinks)
        if (s.enabled || sink.receiveSuppressed) sink.sink(entry);
}

void Log::ErrorOnce(const std::string& text) {
    // The text is remembered even if the log is off, so a first call made then uses up the one
    // report until Reset.
    if (State().onceTexts.insert(text).second) Write(LogLevel::Error, text);
}

void Log::Exception(const engine::Exception& failure) {
    Exception(failure.TypeName(), failure.Message(), failure.StackTrace());
}

void Log::Exception(const std::string& typeName, const std::string& message, const std::string& trace) {
    std::string text = typeName + ": " + message;
    if (!trace.empty()) text += "\n" + trace;
    Write(LogLevel::Error, text);
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled; }
bool Log::Recording() {
    const LogState& s = State();
    if (s.enabled || s.captureWhileDisabled) return true;
    // Standard error needs no test here: it prints only while the log is enabled, which has
    // already returned true.
    for (const SinkEntry& sink : s.sinks)
        if (sink.receiveSuppressed) return true;
    return false;
}
void Log::CaptureWhileDisabled(bool capture) { State().captureWhileDisabled = capture; }
const std::vector<LogEntry>& Log::Entries() { return State().entries; }
void Log::Clear() { State().entries.clear(); }

std::vector<std::string> Log::Lines(bool includeSuppressed) {
    std::vector<std::string> lines;
    for (const LogEntry& e : State().entries)
        if (includeSuppressed || !e.suppressed) lines.push_back(e.text);
    return lines;
}

int Log::AddSink(Sink sink, bool receiveSuppressed) {
    LogState& s = State();
    s.sinks.push_back({s.nextToken, std::move(sink), receiveSuppressed});
    // Returns the number stored in the entry just pushed, then advances: the first sink gets 1,
    // the next 2.
    return s.nextToken++;
}

void Log::RemoveSink(int token) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [token](const SinkEntry& e) { return e.token == token; });
}

void Log::Reset() {
    LogState& s = State();
    s.entries.clear();
    s.onceTexts.clear();
    s.enabled = true;
    s.captureWhileDisabled = false;
    s.debugBreaks = 0;
}

void Log::DebugBreak() { ++State().debugBreaks; }
int Log::DebugBreakCount() { return State().debugBreaks; }

} // namespace engine
