/*
 * Puts the running time, tag and message into one line as it is written and hands it to the engine
 * log at the caller's level.
 */
#include "app/Log.h"

#include "engine/core/Time.h"

namespace Vark {

std::string Log::Line(std::string_view tag, std::string_view message) {
    return engine::Format("[V][{0:f5}]{1} : {2}", engine::Time::RealtimeSinceStartup(), tag, message);
}

void Log::Write(engine::LogLevel level, std::string_view tag, const std::string& message) {
    engine::Log::Write(level, Line(tag, message));
}

} // namespace Vark
