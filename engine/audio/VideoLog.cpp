/*
 * Appends video events to one process-wide list in the order they are recorded and returns that
 * list by reference.
 */
#include "engine/audio/VideoLog.h"

namespace engine {
namespace {

std::vector<VideoEvent>& Store() {
    static std::vector<VideoEvent> events;
    return events;
}

} // namespace

void VideoLog::Record(VideoEvent event) { Store().push_back(std::move(event)); }
const std::vector<VideoEvent>& VideoLog::Events() { return Store(); }
void VideoLog::Clear() { Store().clear(); }

} // namespace engine
