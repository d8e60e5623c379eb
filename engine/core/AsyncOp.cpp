/*
 * Keeps one process-wide list of unfinished operations. StepAll steps those created before the
 * current frame and then drops the finished ones, while Complete passes the waiting handlers to
 * Guarded once.
 */
#include "engine/core/AsyncOp.h"

#include "engine/core/Failure.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::vector<AsyncOpPtr>& Tracked() {
    static std::vector<AsyncOpPtr> ops;
    return ops;
}
} // namespace

AsyncOp::AsyncOp() : createdFrame_(Time::FrameCount()) {}

void AsyncOp::OnCompleted(std::function<void()> handler) {
    if (!handler) return;
    if (done_)
        Guarded("async completion", handler);
    else
        handlers_.push_back(std::move(handler));
}

void AsyncOp::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1;
    // done_ is already set, so a handler that registers another runs it at once instead of growing
    // the vector being looped over.
    auto handlers = std::move(handlers_);
    handlers_.clear();
    for (auto& handler : handlers) Guarded("async completion", handler);
}

void AsyncOps::Track(AsyncOpPtr op) {
    if (op && !op->IsDone()) Tracked().push_back(std::move(op));
}

void AsyncOps::StepAll() {
    auto& ops = Tracked();
    const int frame = Time::FrameCount();
    // Operations added while stepping wait for a later frame.
    const size_t count = ops.size();
    for (size_t i = 0; i < count; ++i) {
        // Copies the pointer, since Step may call Track, and a reallocation would invalidate a
        // reference into the vector.
        AsyncOpPtr op = ops[i];
        if (op->IsDone() || op->CreatedFrame() >= frame) continue;
        Guarded("async step", [&] { op->Step(); });
    }
    std::erase_if(ops, [](const AsyncOpPtr& op) { return op->IsDone(); });
}

size_t AsyncOps::Pending() { return Tracked().size(); }
void AsyncOps::Clear() { Tracked().clear(); }

} // namespace engine
