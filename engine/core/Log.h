#pragma once
// The engine's log: levels, a memory sink read by tests, standard error on request, extra sinks.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Exception;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    int frame;
    double realTime;
    std::string text;
    bool suppressed; // written while the log was switched off
};

class Log {
public:
    static void Info(const std::string& text) { Write(LogLevel::Info, text); }
    static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }
    // Error level: type, message and stack trace.
    static void Exception(const engine::Exception& failure);
    static void Exception(const std::string& typeName, const std::string& message, const std::string& trace);
    static void Write(LogLevel level, const std::string& text);
    // Error level, only the first time this text is written since the engine started: a guard
    // that finds a missing table or an empty slot says so once per cause, not once per call.
    static void ErrorOnce(const std::string& text);

    // Switches every level off or on (a development log switch).
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // A line written now would be kept or handed to a sink: false lets callers skip formatting it.
    static bool Recording();
    // Tests: keep recording lines while disabled, marked suppressed.
    static void CaptureWhileDisabled(bool capture);

    // The memory sink.
    static const std::vector<LogEntry>& Entries();
    static void Clear();
    // Lines of the memory sink, text only (suppressed ones included when asked).
    static std::vector<std::string> Lines(bool includeSuppressed = false);

    // Extra sink; with `receiveSuppressed` it also gets the lines written while the log is off
    // (the device log the program can copy out). Returns a token for RemoveSink.
    using Sink = std::function<void(const LogEntry&)>;
    static int AddSink(Sink sink, bool receiveSuppressed);
    static void RemoveSink(int token);

    // Engine start: empties the memory sink, forgets the once-only texts, switches the log on,
    // keeps the extra sinks.
    static void Reset();

    // A debugger pause request; counted no-op without a debugger.
    static void DebugBreak();
    static int DebugBreakCount();
};

} // namespace engine
