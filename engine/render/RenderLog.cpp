#include "engine/render/RenderLog.h"

namespace engine {
namespace {

struct RenderLogState {
    std::vector<RenderRecord> lastFrame;
    std::vector<uint64_t> lastSerials;
    std::vector<RenderRecord> calls;
    std::vector<RenderRecord> spare;  // the pass before, for Recycled and Reclaim
    std::vector<uint64_t> spareSerials;
};

RenderLogState& S() {
    static RenderLogState state;
    return state;
}

// Not reset with the log: a serial handed out before a reset never matches a later record.
uint64_t g_serial = 0;

} // namespace

uint64_t RenderLog::Record(RenderRecord record) {
    RenderLogState& s = S();
    const uint64_t serial = ++g_serial;
    if (record.once) {
        s.calls.push_back(std::move(record));
    } else {
        s.lastFrame.push_back(std::move(record));
        s.lastSerials.push_back(serial);
    }
    return serial;
}

const std::vector<RenderRecord>& RenderLog::LastFrame() { return S().lastFrame; }
const std::vector<RenderRecord>& RenderLog::RenderCalls() { return S().calls; }
RenderRecord RenderLog::Recycled() {
    RenderLogState& s = S();
    if (s.spare.empty()) return RenderRecord{};
    RenderRecord record = std::move(s.spare.back());
    s.spare.pop_back();
    s.spareSerials.pop_back();
    return record;
}

RenderRecord* RenderLog::Keep(uint64_t serial) {
    RenderLogState& s = S();
    for (size_t i = s.spare.size(); i-- > 0;) {
        if (s.spareSerials[i] != serial) continue;
        s.lastFrame.push_back(std::move(s.spare[i]));
        s.lastSerials.push_back(serial);
        s.spare.erase(s.spare.begin() + static_cast<std::ptrdiff_t>(i));
        s.spareSerials.erase(s.spareSerials.begin() + static_cast<std::ptrdiff_t>(i));
        return &s.lastFrame.back();
    }
    return nullptr;
}

void RenderLog::BeginPass() {
    RenderLogState& s = S();
    // Last first, so that Recycled hands them out in the order they were made.
    for (size_t i = s.lastFrame.size(); i-- > 0;) {
        s.spare.push_back(std::move(s.lastFrame[i]));
        s.spareSerials.push_back(s.lastSerials[i]);
    }
    s.lastFrame.clear();
    s.lastSerials.clear();
}
void RenderLog::Clear() { S() = RenderLogState{}; }

} // namespace engine
