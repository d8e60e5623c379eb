#include "engine/render/RenderLog.h"

namespace engine {
namespace {

struct RenderLogState {
    std::vector<RenderRecord> lastFrame;
    std::vector<RenderRecord> calls;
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
void RenderLog::BeginPass() { S().lastFrame.clear(); }
void RenderLog::Clear() { S() = RenderLogState{}; }

} // namespace engine
