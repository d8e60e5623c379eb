#pragma once
// Vark::Log: the layered development log. Every line reads "[V][<seconds since start, five
// decimals>]<tag> : <message>", the message formatted from a format and its arguments, only
// when the engine's log would keep the line.
//
//   Vark::Log::Output("[GameState]", "change {0} > {1}", from, to);
//   Vark::Log::OnIngame("[ACT]", "...");   // tag "[INGAME][ACT]"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <string>
#include <string_view>

namespace Vark {

class Log {
public:
    Log() = delete;

    template <class... Args>
    static void Output(std::string_view tag, std::string_view format, const Args&... args) {
        if (engine::Log::Recording()) Write(engine::LogLevel::Info, tag, Message(format, args...));
    }
    template <class... Args>
    static void Warning(std::string_view tag, std::string_view format, const Args&... args) {
        if (engine::Log::Recording()) Write(engine::LogLevel::Warning, tag, Message(format, args...));
    }
    template <class... Args>
    static void Error(std::string_view tag, std::string_view format, const Args&... args) {
        if (engine::Log::Recording()) Write(engine::LogLevel::Error, tag, Message(format, args...));
    }
    template <class... Args>
    static void OnIngame(std::string_view tag, std::string_view format, const Args&... args) {
        Output("[INGAME]" + std::string(tag), format, args...);
    }

    // The whole line for a tag and an already formatted message.
    static std::string Line(std::string_view tag, std::string_view message);

private:
    // A format that does not fit its arguments is written as it stands.
    template <class... Args>
    static std::string Message(std::string_view format, const Args&... args) {
        return engine::TryFormat(format, args...).value_or(std::string(format));
    }
    static void Write(engine::LogLevel level, std::string_view tag, const std::string& message);
};

} // namespace Vark
