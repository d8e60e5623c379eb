/*
 * Keeps debug lines in one shared list, stamped with frame and game time when added, and prunes
 * the expired ones in BeginFrame.
 */
#include "engine/ui/Debug.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<DebugLine>& Recorded() {
    static std::vector<DebugLine> lines;
    return lines;
}
} // namespace

void Debug::DrawLine(Vector3 from, Vector3 to, Color color, float duration) {
    Recorded().push_back({from, to, color, std::max(duration, 0.0f), Time::FrameCount(), Time::GameTime()});
}

const std::vector<DebugLine>& Debug::Lines() { return Recorded(); }

void Debug::BeginFrame() {
    const int frame = Time::FrameCount();
    const float now = Time::GameTime();
    std::erase_if(Recorded(), [&](const DebugLine& line) {
        // A line drawn at 2.0 with duration 0.5 stays up to 2.5; with duration 0 it goes once the
        // frame number has moved on.
        return line.frame != frame && !(line.duration > 0 && now <= line.drawnAt + line.duration);
    });
}

void Debug::Reset() { Recorded().clear(); }

} // namespace engine
