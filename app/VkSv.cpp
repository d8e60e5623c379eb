/*
 * Reports a refused change; the constant false lets add and sub return this call directly.
 */
#include "app/VkSv.h"

#include "engine/core/Log.h"

namespace Vark {

bool VkSvSet::LogBreak(const std::string& log) {
    engine::Log::Error(log);
    engine::Log::DebugBreak();
    return false;
}

} // namespace Vark
