#include "engine/render/RenderLog.h"

namespace engine {
namespace {

struct RenderLogState {
    std::vector<RenderRecord> lastFrame;
    std::vector<RenderRecord> calls;
    std::vector<RenderRecord> spare;  // the pass before, for Recycled
};

RenderLogState& S() {
    static RenderLogState state;
    return state;
}

} // namespace

void RenderLog::Record(RenderRecord record) {
    (record.once ? S().calls : S().lastFrame).push_back(std::move(record));
}

const std::vector<RenderRecord>& RenderLog::LastFrame() { return S().lastFrame; }
const std::vector<RenderRecord>& RenderLog::RenderCalls() { return S().calls; }
RenderRecord RenderLog::Recycled() {
    std::vector<RenderRecord>& spare = S().spare;
    if (spare.empty()) return RenderRecord{};
    RenderRecord record = std::move(spare.back());
    spare.pop_back();
    return record;
}

void RenderLog::BeginPass() {
    RenderLogState& s = S();
    // Last first, so that Recycled hands them out in the order they were made.
    for (size_t i = s.lastFrame.size(); i-- > 0;) s.spare.push_back(std::move(s.lastFrame[i]));
    s.lastFrame.clear();
}
void RenderLog::Clear() { S() = RenderLogState{}; }

} // namespace engine
