/*
 * Appends events to one process-wide list, each stamped with the frame count at the time of
 * recording, and filters that list by kind on request.
 */
#include "engine/core/DeviceLog.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<DeviceEvent>& Store() {
    static std::vector<DeviceEvent> events;
    return events;
}

} // namespace

void DeviceLog::Record(DeviceEventKind kind, std::string value) {
    Store().push_back({Time::FrameCount(), kind, std::move(value)});
}

// This is the live list: a later Record may move its elements, so don't hold iterators across one.
const std::vector<DeviceEvent>& DeviceLog::Events() { return Store(); }

std::vector<std::string> DeviceLog::Values(DeviceEventKind kind) {
    std::vector<std::string> values;
    for (const DeviceEvent& e : Store())
        if (e.kind == kind) values.push_back(e.value);
    return values;
}

int DeviceLog::Count(DeviceEventKind kind) { return static_cast<int>(Values(kind).size()); }

void DeviceLog::Clear() { Store().clear(); }

} // namespace engine
