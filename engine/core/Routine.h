#pragma once
// Steps spread over frames: coroutines owned by a component, and named delayed calls.
#include "engine/core/AsyncOp.h"
#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

struct RoutineState;

// The coroutine type: `Routine Steps() { co_await NextFrame(); ... }`.
class Routine {
public:
    struct promise_type {
        std::exception_ptr failure;
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it to its end, then resumes.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(int id) : id_(id) {}
    bool Valid() const { return id_ != 0; }
    int Id() const { return id_; }
    bool operator==(const RoutineHandle&) const = default;

private:
    int id_ = 0;
};

// ---- awaitables

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Operation, Child };

struct WaitAwaiter {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> predicate;
    AsyncOpPtr operation;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaiter MakeWait(WaitKind kind, double seconds = 0) {
    WaitAwaiter w;
    w.kind = kind;
    w.seconds = seconds;
    return w;
}
inline WaitAwaiter NextFrame() { return MakeWait(WaitKind::NextFrame); }
// Timed waits (and delayed calls) fall due in the first frame whose clock has reached start +
// seconds (TimeControl::Reached). Start is the clock when scheduled; scheduled while a timed
// wait resumes or a delayed call runs, it is the instant that one fell due, so a routine that
// waits 1 s in a loop wakes at t0 + 1, t0 + 2, ... Seconds: scaled time, never due at scale 0;
// RealSeconds: unscaled time.
inline WaitAwaiter Seconds(double s) { return MakeWait(WaitKind::Seconds, s); }
inline WaitAwaiter RealSeconds(double s) { return MakeWait(WaitKind::RealSeconds, s); }
inline WaitAwaiter EndOfFrame() { return MakeWait(WaitKind::EndOfFrame); }
inline WaitAwaiter Until(std::function<bool()> predicate) {
    WaitAwaiter w = MakeWait(WaitKind::Until);
    w.predicate = std::move(predicate);
    return w;
}
inline WaitAwaiter Await(AsyncOpPtr op) {
    WaitAwaiter w = MakeWait(WaitKind::Operation);
    w.operation = std::move(op);
    return w;
}

// Runs the first segment at once. An owner not active in the hierarchy gets an error line and
// an empty handle.
RoutineHandle StartRoutine(const Ref<Component>& owner, Routine routine);
void StopRoutine(RoutineHandle handle);
void StopAllRoutines(const Ref<Component>& owner);
bool IsRoutineRunning(RoutineHandle handle);

// ---- delayed calls on scaled time

void Invoke(const Ref<Component>& owner, const std::string& name, double seconds, std::function<void()> fn);
void CancelInvoke(const Ref<Component>& owner, const std::string& name);
void CancelInvoke(const Ref<Component>& owner);
bool IsInvoking(const Ref<Component>& owner, const std::string& name);

// Queues fn for the input phase of the next frame; callable from any thread.
void PostToMainThread(std::function<void()> fn);

// Loop side.
class Scheduler {
public:
    static void RunDelayedCalls();      // phase 6
    static void ResumeRoutines();       // phase 7
    static void ResumeEndOfFrame();     // phase 13
    static void RunPosts();             // phase 2
    // Ends the routines of components no longer active in the hierarchy or destroyed.
    static void EndRoutinesOf(Object* subtreeRoot);
    static void Reset();
    static size_t RoutineCount();
};

} // namespace engine
