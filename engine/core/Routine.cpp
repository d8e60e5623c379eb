/*
 * Runs coroutine routines and named delayed calls for components, all held in one shared state and
 * advanced by the Scheduler methods. Resume makes a routine current while it runs, and the
 * awaitables write into that current state what it waits for; a later pass tests the wait and
 * resumes the routine. Stopped or finished routines are only flagged, and Sweep destroys them once
 * a pass is over. Posts may come from other threads and have their own mutex; the rest of the
 * state is unlocked and must stay on one thread.
 */
#include "engine/core/Routine.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace engine {

struct RoutineState {
    int id = 0;
    Ref<Component> owner;
    std::vector<Routine::Handle> stack;  // [0] is owned; the rest belong to their parents' frames
    WaitKind wait = WaitKind::None;
    // Read for the two timed kinds only; waitFrame serves NextFrame.
    double target = 0;
    int waitFrame = 0;
    // The pass in which the wait was recorded. A pass skips waits that carry its own number, so
    // these stay for a later one.
    uint64_t waitPass = 0;
    std::function<bool()> predicate;
    AsyncOpPtr operation;
    bool ended = false;

    ~RoutineState() {
        // Destroying the outermost frame also destroys the Routine objects in it, and each of
        // those destroys its child's frame. Destroying the other stack entries here would free
        // them twice.
        if (!stack.empty() && stack[0]) stack[0].destroy();
    }
};

namespace {

struct SchedulerState {
    std::vector<std::unique_ptr<RoutineState>> routines;  // start order
    // Raw pointers to states owned by routines, so that stopping an owner's routines needs no scan
    // of the whole list.
    std::unordered_multimap<const Component*, RoutineState*> byOwner;
    // Starts at 1 because id 0 marks an empty RoutineHandle.
    int nextId = 1;
    uint64_t pass = 1;
    RoutineState* current = nullptr;

    struct DelayedCall {
        Ref<Component> owner;
        std::string name;
        double due;
        // Unique per call. It breaks ties between equal due times and finds the call again after
        // the vector has moved.
        uint64_t seq;
        std::function<void()> fn;
        bool done = false;
    };
    std::vector<DelayedCall> calls;
    uint64_t nextSeq = 1;

    // Guards posts and nothing else.
    std::mutex postMutex;
    std::vector<std::function<void()>> posts;

    // While a timed wait resumes or a delayed call runs: the instant it fell due on its clock.
    // Waits and calls scheduled from there count from that instant, so repeated waits keep
    // pace with the clock instead of drifting by the part of a frame each one overshot.
    std::optional<double> scaledStart;
    std::optional<double> unscaledStart;
};

SchedulerState& S() {
    static SchedulerState state;
    return state;
}

double ScaledStart() { return S().scaledStart.value_or(TimeControl::GameTimeDouble()); }
double UnscaledStart() { return S().unscaledStart.value_or(TimeControl::UnscaledTimeDouble()); }

// Sets the start for what the code in its scope schedules: the due instant when it fell
// within this frame; the clock now when the previous frame had already reached it (a call or
// wait run late, as in a chain of waits shorter than a frame).
class DueInstant {
public:
    DueInstant(std::optional<double>& slot, double due, double previousFrame, double now)
        : slot_(slot), saved_(slot) {
        // With a previous frame at 9.99 and now at 10.02, a wait due at 10.00 sets 10.00, so a
        // following 1 s wait targets 11.00 and not 11.02. One due at 9.98 was already reached last
        // frame and sets 10.02, which stops a chain of short waits from falling ever further
        // behind.
        slot_ = TimeControl::Reached(previousFrame, due) ? now : due;
    }
    // Puts back the value found on entry instead of clearing it, so a nested scope leaves the
    // outer start intact.
    ~DueInstant() { slot_ = saved_; }
    DueInstant(const DueInstant&) = delete;
    DueInstant& operator=(const DueInstant&) = delete;

private:
    std::optional<double>& slot_;
    std::optional<double> saved_;
};

void Forget(RoutineState* state) {
    auto& byOwner = S().byOwner;
    // One owner can have several routines, so the entry is matched by its state pointer. The loop
    // must stop after erase, which invalidates the iterator.
    auto range = byOwner.equal_range(state->owner.Get());
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == state) {
            byOwner.erase(it);
            break;
        }
}

// Flags the routine without destroying its frame, because the call may come from code running
// inside that very coroutine. Repeated calls do nothing.
void End(RoutineState* state) {
    if (state->ended) return;
    state->ended = true;
    Forget(state);
    state->operation.reset();
    state->predicate = nullptr;
}

std::string OwnerPath(const RoutineState* state) {
    Component* c = state->owner.Get();
    return c ? ObjectPath(c->Owner()) : std::string();
}

// Resumes the innermost routine and unwinds finished children into their parents.
void Resume(RoutineState* state) {
    SchedulerState& s = S();
    // A routine can start another from its own body, so Resume nests and must give the outer
    // routine back its place as current.
    RoutineState* previous = s.current;
    s.current = state;
    state->wait = WaitKind::None;
    while (!state->ended && !state->stack.empty()) {
        Routine::Handle h = state->stack.back();
        h.resume();
        // The frame stays readable after it finishes because final_suspend suspends. A failure in
        // a child ends the whole stack; it is not rethrown into the parent.
        if (h.promise().failure) {
            detail::ReportFailure("routine", OwnerPath(state), h.promise().failure);
            End(state);
            break;
        }
        if (!h.done()) break;  // waiting again
        if (state->stack.size() == 1) {
            End(state);
            break;
        }
        // The child's frame still belongs to the Routine object in its parent, so only the handle
        // is dropped here.
        state->stack.pop_back();  // the parent continues after its co_await
    }
    s.current = previous;
}

bool OwnerRunnable(const RoutineState* state) {
    Component* c = state->owner.Get();
    return c && !c->IsMarkedForDestroy() && c->Owner() && c->Owner()->ActiveInHierarchy();
}

void Sweep() {
    auto& routines = S().routines;
    // Runs after the pass loops, never inside them, as erasing would shift the indexes they walk
    // by.
    std::erase_if(routines, [](const std::unique_ptr<RoutineState>& r) { return r->ended; });
}

} // namespace

// ---- awaitables --------------------------------------------------------------------------

void WaitAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    // The coroutine handle is ignored because Resume always continues the top of the stack.
    // Outside Resume there is no current routine and nothing is recorded.
    RoutineState* state = S().current;
    if (!state) return;
    state->wait = kind;
    state->waitFrame = Time::FrameCount();
    state->waitPass = S().pass;
    switch (kind) {
    case WaitKind::Seconds: state->target = ScaledStart() + seconds; break;
    case WaitKind::RealSeconds: state->target = UnscaledStart() + seconds; break;
    case WaitKind::Until: state->predicate = predicate; break;
    case WaitKind::Operation: state->operation = operation; break;
    default: break;
    }
}

void Routine::await_suspend(std::coroutine_handle<>) noexcept {
    RoutineState* state = S().current;
    if (!state) return;
    // The child runs its first segment now; Resume unwinds it into the parent when it ends.
    state->stack.push_back(handle_);
    state->wait = WaitKind::Child;
}

// ---- routines ----------------------------------------------------------------------------

RoutineHandle StartRoutine(const Ref<Component>& owner, Routine routine) {
    // On refusal the by-value routine goes out of scope and destroys its unstarted frame.
    Component* c = owner.Get();
    if (!c || !c->Owner() || !c->Owner()->ActiveInHierarchy() || !routine.Valid()) {
        Log::Error("routine not started: object inactive");
        return {};
    }
    SchedulerState& s = S();
    auto state = std::make_unique<RoutineState>();
    state->id = s.nextId++;
    state->owner = owner;
    state->stack.push_back(routine.Release());
    RoutineState* raw = state.get();
    // Registered before the first segment runs, so that segment can already stop its owner's
    // routines, itself included. The raw pointer survives growth of the vector, which moves only
    // the unique_ptrs.
    s.routines.push_back(std::move(state));
    s.byOwner.emplace(c, raw);
    Resume(raw);
    // A child awaited in the first segment runs its own first segment at once.
    while (!raw->ended && raw->wait == WaitKind::Child) Resume(raw);
    // The routine may already have ended in its first segment; the handle is still valid, but
    // IsRoutineRunning gives false for it.
    return RoutineHandle(raw->id);
}

// A routine that stops itself keeps running until it next suspends, and is then not resumed.
void StopRoutine(RoutineHandle handle) {
    for (auto& r : S().routines)
        if (r->id == handle.Id()) End(r.get());
}

void StopAllRoutines(const Ref<Component>& owner) {
    Component* c = owner.Get();
    if (!c) return;
    auto& byOwner = S().byOwner;
    // Copied first because End erases from byOwner and would invalidate the range.
    std::vector<RoutineState*> owned;
    auto range = byOwner.equal_range(c);
    for (auto it = range.first; it != range.second; ++it) owned.push_back(it->second);
    for (RoutineState* r : owned) End(r);
}

bool IsRoutineRunning(RoutineHandle handle) {
    for (auto& r : S().routines)
        if (r->id == handle.Id()) return !r->ended;
    return false;
}

// Covers root and everything below it without testing active flags, so the caller decides when a
// subtree loses its routines.
void Scheduler::EndRoutinesOf(Object* root) {
    if (S().byOwner.empty() || !root) return;
    std::function<void(Object*)> walk = [&](Object* o) {
        for (int i = 0; i < o->ComponentCount(); ++i) StopAllRoutines(Ref<Component>(o->ComponentAt(i)));
        for (int i = 0; i < o->ChildCount(); ++i) walk(o->ChildRaw(i));
    };
    walk(root);
}

void Scheduler::ResumeRoutines() {
    SchedulerState& s = S();
    if (s.routines.empty()) return;
    const uint64_t pass = ++s.pass;
    const int frame = Time::FrameCount();
    const double gameTime = TimeControl::GameTimeDouble();
    const double realTime = TimeControl::UnscaledTimeDouble();
    const bool scaled = Time::TimeScale() > 0;
    // Routines started during the loop land beyond count and are first tested in a later pass.
    // Indexing is needed because such a start can reallocate the vector.
    const size_t count = s.routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* r = s.routines[i].get();
        if (r->ended || r->waitPass >= pass) continue;
        // An inactive owner ends the routine, due or not; it does not pause it until the owner is
        // active again.
        if (!OwnerRunnable(r)) {
            End(r);
            continue;
        }
        bool due = false;
        switch (r->wait) {
        // A wait recorded in frame 7 is not due in any pass of frame 7, only from frame 8 on.
        case WaitKind::NextFrame: due = frame > r->waitFrame; break;
        // The scale test matters even for targets already reached: at scale 0 a Seconds(0) wait
        // stays pending.
        case WaitKind::Seconds: due = scaled && TimeControl::Reached(gameTime, r->target); break;
        case WaitKind::RealSeconds: due = TimeControl::Reached(realTime, r->target); break;
        case WaitKind::Until: {
            bool ok = false;
            Guarded("routine condition", [&] { return OwnerPath(r); }, [&] { ok = r->predicate && r->predicate(); });
            due = ok;
            break;
        }
        // A null operation counts as done, so awaiting the null result of a refused scene load
        // resumes instead of hanging.
        case WaitKind::Operation: due = !r->operation || r->operation->IsDone(); break;
        default: break;
        }
        if (!due) continue;
        // Must come before Resume, where the routine may record a new predicate or operation that
        // clearing afterwards would wipe out.
        r->predicate = nullptr;
        r->operation.reset();
        // Built only for timed waits, and before Resume resets the wait kind. It lives to the end
        // of the iteration, so the first segments of awaited children share the same start.
        std::optional<DueInstant> start;
        if (r->wait == WaitKind::Seconds)
            start.emplace(s.scaledStart, r->target, TimeControl::PreviousGameTimeDouble(), gameTime);
        else if (r->wait == WaitKind::RealSeconds)
            start.emplace(s.unscaledStart, r->target, TimeControl::PreviousUnscaledTimeDouble(), realTime);
        Resume(r);
        while (!r->ended && r->wait == WaitKind::Child) Resume(r);
    }
    Sweep();
}

void Scheduler::ResumeEndOfFrame() {
    SchedulerState& s = S();
    // Taking a new number lets an EndOfFrame wait recorded in pass 8 resume in pass 9 of the same
    // frame; when the routine waits again, it is marked 9 and left for later.
    const uint64_t pass = ++s.pass;
    const size_t count = s.routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* r = s.routines[i].get();
        if (r->ended || r->wait != WaitKind::EndOfFrame || r->waitPass >= pass) continue;
        if (!OwnerRunnable(r)) {
            End(r);
            continue;
        }
        Resume(r);
        while (!r->ended && r->wait == WaitKind::Child) Resume(r);
    }
    Sweep();
}

size_t Scheduler::RoutineCount() {
    size_t n = 0;
    for (auto& r : S().routines) n += r->ended ? 0 : 1;
    return n;
}

// ---- delayed calls -----------------------------------------------------------------------

void Invoke(const Ref<Component>& owner, const std::string& name, double seconds, std::function<void()> fn) {
    if (!owner) return;
    SchedulerState& s = S();
    // A negative delay counts as zero. Reusing a name adds another call and does not replace the
    // earlier one.
    s.calls.push_back({owner, name, ScaledStart() + std::max(0.0, seconds), s.nextSeq++, std::move(fn)});
}

void CancelInvoke(const Ref<Component>& owner, const std::string& name) {
    // Only marks the calls, since this can run from inside a delayed call. One already picked for
    // the current pass is skipped there.
    for (auto& call : S().calls)
        if (call.owner == owner && call.name == name) call.done = true;
}

void CancelInvoke(const Ref<Component>& owner) {
    for (auto& call : S().calls)
        if (call.owner == owner) call.done = true;
}

bool IsInvoking(const Ref<Component>& owner, const std::string& name) {
    if (!owner) return false;
    for (auto& call : S().calls)
        if (!call.done && call.owner == owner && call.name == name) return true;
    return false;
}

void Scheduler::RunDelayedCalls() {
    SchedulerState& s = S();
    std::erase_if(s.calls, [](const SchedulerState::DelayedCall& c) { return c.done || !c.owner; });
    // At scale 0 calls are kept, not dropped.
    if (s.calls.empty() || Time::TimeScale() <= 0) return;
    const double now = TimeControl::GameTimeDouble();
    const uint64_t limit = s.nextSeq;
    // Due calls are gathered before any runs, so a call scheduled by one of them waits for a later
    // pass, even with zero delay.
    std::vector<std::pair<double, uint64_t>> due;
    for (auto& call : s.calls)
        if (call.seq < limit && TimeControl::Reached(now, call.due)) due.emplace_back(call.due, call.seq);
    // Orders by due time, then by scheduling order: (2.0, 5), (1.5, 9), (2.0, 3) run as 9, 3, 5.
    std::sort(due.begin(), due.end());
    for (auto& [time, seq] : due) {
        // Looked up again each time because the previous function may have added calls and moved
        // the vector.
        auto it = std::find_if(s.calls.begin(), s.calls.end(), [seq = seq](auto& c) { return c.seq == seq; });
        if (it == s.calls.end() || it->done) continue;
        // Set before the function runs, so IsInvoking no longer counts this call and the function
        // can schedule itself again under the same name.
        it->done = true;
        if (!it->owner) continue;
        // Function, owner and name are taken out of the entry, as the running function can grow
        // the vector and invalidate the iterator.
        auto fn = std::move(it->fn);
        Ref<Component> owner = it->owner;
        std::string name = it->name;
        DueInstant start(s.scaledStart, time, TimeControl::PreviousGameTimeDouble(), now);
        Guarded("delayed call", [&] { return owner ? ObjectPath(owner->Owner()) + " " + name : name; }, fn);
    }
    std::erase_if(s.calls, [](const SchedulerState::DelayedCall& c) { return c.done; });
}

// ---- posts -------------------------------------------------------------------------------

void PostToMainThread(std::function<void()> fn) {
    SchedulerState& s = S();
    std::lock_guard<std::mutex> lock(s.postMutex);
    s.posts.push_back(std::move(fn));
}

void Scheduler::RunPosts() {
    SchedulerState& s = S();
    // Swapped out under the lock and run without it, so a post can post again without deadlock;
    // the new one runs in the next RunPosts.
    std::vector<std::function<void()>> posts;
    {
        std::lock_guard<std::mutex> lock(s.postMutex);
        posts.swap(s.posts);
    }
    for (auto& fn : posts) Guarded("main-thread post", fn);
}

void Scheduler::Reset() {
    SchedulerState& s = S();
    // Destroys the coroutine frames too. nextId is not rewound, so a handle from before the reset
    // never matches a new routine.
    s.routines.clear();
    s.byOwner.clear();
    s.calls.clear();
    s.current = nullptr;
    s.scaledStart.reset();
    s.unscaledStart.reset();
    std::lock_guard<std::mutex> lock(s.postMutex);
    s.posts.clear();
}

} // namespace engine
