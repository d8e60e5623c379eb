#pragma once
// Weak handles: an index and a generation into one slot table. A handle to a destroyed
// target reads as none; a default handle is none. While a HandleRecorder is installed (the copy
// step of instantiation) every handle built on the thread is recorded, wherever it lives.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace engine {

class EngineObject;

class RefBase;

namespace detail {
struct HandleSlot {
    EngineObject* target = nullptr;
    uint32_t generation = 1;
};
struct HandleTable {
    std::vector<HandleSlot> slots;
    std::vector<uint32_t> freeList;
};
// Built before any dynamic initialisation and never destroyed: targets that outlive main
// still find their slots.
union HandleTableStorage {
    HandleTable table;
    constexpr HandleTableStorage() : table() {}
    ~HandleTableStorage() {}
};
inline constinit HandleTableStorage handleTableStorage;
inline HandleTable& Handles() { return handleTableStorage.table; }
// Throws NullReferenceException naming the function that accessed the handle (found on the
// stack: operator-> can take no source location).
[[noreturn, gnu::noinline]] void ThrowNullReference();

// While installed on a thread, every handle built on it is recorded until it is destroyed:
// instantiation installs one around the copy of a tree and points the copy's handles into the
// copy afterwards. Recorders nest.
class HandleRecorder {
public:
    HandleRecorder();
    ~HandleRecorder();
    HandleRecorder(const HandleRecorder&) = delete;
    HandleRecorder& operator=(const HandleRecorder&) = delete;
    // The handles built since installation and still alive, in no particular order.
    const std::unordered_set<RefBase*>& Recorded() const { return recorded_; }

private:
    friend void RecordHandle(RefBase* handle);
    friend void ForgetHandle(RefBase* handle);
    std::unordered_set<RefBase*> recorded_;
    HandleRecorder* previous_;
};
inline constinit thread_local HandleRecorder* t_handleRecorder = nullptr;
void RecordHandle(RefBase* handle);
void ForgetHandle(RefBase* handle);
} // namespace detail

// Base of everything a handle can point to: scene objects, components, assets.
class EngineObject {
public:
    EngineObject();
    // A copy is a new identity: new instance id and handle.
    EngineObject(const EngineObject&);
    EngineObject& operator=(const EngineObject&) { return *this; }
    virtual ~EngineObject();

    int InstanceId() const { return instanceId_; }
    uint32_t HandleIndex() const { return handleIndex_; }
    uint32_t HandleGeneration() const { return handleGeneration_; }
    // From now on every handle to this target reads none (the memory may live a little longer).
    void InvalidateHandles();
    bool HandlesValid() const { return handleGeneration_ != 0; }
    // Counts every target whose handles went none, so that a holder of many handles can tell
    // cheaply whether any of them may have.
    static uint64_t InvalidationCount();

private:
    int instanceId_;
    uint32_t handleIndex_;
    uint32_t handleGeneration_;
    void Acquire();
};

// The untyped part of a handle: slot index and generation (0 is none).
class RefBase {
public:
    uint32_t RawIndex() const { return index_; }
    uint32_t RawGeneration() const { return generation_; }
    // The live target, or nullptr.
    EngineObject* Target() const {
        if (generation_ == 0) return nullptr;
        const auto& slots = detail::Handles().slots;
        if (index_ >= slots.size() || slots[index_].generation != generation_) return nullptr;
        return slots[index_].target;
    }

protected:
    friend class CloneContext;
    // Points this handle at another live target (none for nullptr); the caller vouches for its type.
    void Retarget(const EngineObject* target) {
        const bool valid = target && target->HandlesValid();
        index_ = valid ? target->HandleIndex() : 0;
        generation_ = valid ? target->HandleGeneration() : 0;
    }
    RefBase() noexcept { Record(); }
    RefBase(uint32_t index, uint32_t generation) noexcept : index_(index), generation_(generation) { Record(); }
    RefBase(const RefBase& other) noexcept : index_(other.index_), generation_(other.generation_) { Record(); }
    RefBase& operator=(const RefBase& other) noexcept = default;
    ~RefBase() {
        if (detail::t_handleRecorder) detail::ForgetHandle(this);
    }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
    void Record() {
        if (detail::t_handleRecorder) detail::RecordHandle(this);
    }
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // From a live target (or nullptr).
    Ref(T* target) {
        if (target) Retarget(AsBase(target));
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(other.RawIndex(), other.RawGeneration()) {}

    // Checked downcast: none when the target is not a T.
    template <class U>
    static Ref<T> Cast(const Ref<U>& other) {
        return Ref<T>(dynamic_cast<T*>(other.Get()));
    }

    T* Get() const {
        EngineObject* target = Target();
        if constexpr (std::is_base_of_v<EngineObject, T>)
            return static_cast<T*>(target);
        else
            return dynamic_cast<T*>(target);
    }
    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowNullReference();
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(AsBasePtr(Get())) == static_cast<const void*>(AsBasePtr(other.Get()));
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    static const EngineObject* AsBase(U* p) {
        if constexpr (std::is_base_of_v<EngineObject, U>)
            return p;
        else
            return dynamic_cast<const EngineObject*>(p);
    }
    template <class U>
    static const EngineObject* AsBasePtr(U* p) { return p ? AsBase(p) : nullptr; }
};

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const {
        return std::hash<uint64_t>()((uint64_t(r.RawIndex()) << 32) | r.RawGeneration());
    }
};
