#pragma once
// Asynchronous operations: progress, completion and completion handlers. Every kind completes
// in the asynchronous phase of a later frame, never in the frame it was requested.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOp : public std::enable_shared_from_this<AsyncOp> {
public:
    AsyncOp();
    virtual ~AsyncOp() = default;
    AsyncOp(const AsyncOp&) = delete;
    AsyncOp& operator=(const AsyncOp&) = delete;

    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // Runs when the operation completes; at once when it already has.
    void OnCompleted(std::function<void()> handler);
    int CreatedFrame() const { return createdFrame_; }

protected:
    void SetProgress(float progress) { progress_ = progress; }
    // Marks done (progress 1) and runs the handlers, each on its own failure boundary.
    void Complete();
    // Called once per frame in the asynchronous phase, from the frame after creation on,
    // until the operation is done.
    virtual void Step() {}

private:
    friend class AsyncOps;
    float progress_ = 0;
    bool done_ = false;
    int createdFrame_;
    std::vector<std::function<void()>> handlers_;
};

using AsyncOpPtr = std::shared_ptr<AsyncOp>;

// The operations in flight, stepped by the loop in creation order.
class AsyncOps {
public:
    static void Track(AsyncOpPtr op);
    static void StepAll();
    static size_t Pending();
    static void Clear();
};

} // namespace engine
