/*
 * Runs the slot table behind weak handles and the per-thread chain of handle recorders. An object
 * takes a slot when built and returns it when invalidated or destroyed; the raised generation
 * makes older handles mismatch, so none has to be found and cleared.
 */
#include "engine/core/Ref.h"

#include "engine/core/Exception.h"

namespace engine {
namespace detail {

void ThrowNullReference() {
    // The accessing function is the first frame outside the handle's own members.
    throw NullReferenceException("Object reference not set to an instance of an object",
                                 StackSite({"engine::detail::ThrowNullReference", "engine::Ref<"}));
}

HandleRecorder::HandleRecorder() : previous_(t_handleRecorder) { t_handleRecorder = this; }

// Restores the recorder below, so recorders must end in the reverse order of their creation.
HandleRecorder::~HandleRecorder() { t_handleRecorder = previous_; }

// Needs an installed recorder; RefBase tests for one before calling.
void RecordHandle(RefBase* handle) { t_handleRecorder->recorded_.insert(handle); }

void ForgetHandle(RefBase* handle) {
    // A handle recorded by an outer recorder may die while an inner one is installed, so the
    // search goes outward.
    for (HandleRecorder* r = t_handleRecorder; r; r = r->previous_)
        if (r->recorded_.erase(handle)) return;
}

} // namespace detail

namespace {
int g_nextInstanceId = 1;
uint64_t invalidations = 0;
} // namespace

EngineObject::EngineObject() : instanceId_(g_nextInstanceId++) { Acquire(); }

EngineObject::EngineObject(const EngineObject&) : instanceId_(g_nextInstanceId++) { Acquire(); }

void EngineObject::Acquire() {
    auto& table = detail::Handles();
    if (!table.freeList.empty()) {
        handleIndex_ = table.freeList.back();
        table.freeList.pop_back();
    } else {
        handleIndex_ = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back({});
    }
    auto& slot = table.slots[handleIndex_];
    slot.target = this;
    handleGeneration_ = slot.generation;
}

void EngineObject::InvalidateHandles() {
    // The destructor calls this again after an explicit invalidation; without the check the slot
    // would enter the free list twice and two objects would share it.
    if (handleGeneration_ == 0) return;
    auto& table = detail::Handles();
    auto& slot = table.slots[handleIndex_];
    slot.target = nullptr;
    // Generation 0 is reserved for "none".
    if (++slot.generation == 0) slot.generation = 1;
    table.freeList.push_back(handleIndex_);
    handleGeneration_ = 0;
    ++invalidations;
}

uint64_t EngineObject::InvalidationCount() { return invalidations; }

EngineObject::~EngineObject() { InvalidateHandles(); }

} // namespace engine
