#pragma once
// Weak handles: an index and a generation into one slot table. A handle to a destroyed
// target reads as none; a default handle is none.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

class EngineObject;

namespace detail {
struct HandleSlot {
    EngineObject* target = nullptr;
    uint32_t generation = 1;
};
struct HandleTable {
    std::vector<HandleSlot> slots;
    std::vector<uint32_t> freeList;
};
HandleTable& Handles();
// Throws NullReferenceException naming the function that accessed the handle (found on the
// stack: operator-> can take no source location).
[[noreturn, gnu::noinline]] void ThrowNullReference();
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

private:
    int instanceId_;
    uint32_t handleIndex_;
    uint32_t handleGeneration_;
    void Acquire();
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // From a live target (or nullptr).
    Ref(T* target) {
        if (target) {
            const EngineObject* base = AsBase(target);
            if (base && base->HandlesValid()) {
                index_ = base->HandleIndex();
                generation_ = base->HandleGeneration();
            }
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : index_(other.RawIndex()), generation_(other.RawGeneration()) {}

    // Checked downcast: none when the target is not a T.
    template <class U>
    static Ref<T> Cast(const Ref<U>& other) {
        return Ref<T>(dynamic_cast<T*>(other.Get()));
    }

    T* Get() const {
        if (generation_ == 0) return nullptr;
        const auto& slots = detail::Handles().slots;
        if (index_ >= slots.size() || slots[index_].generation != generation_) return nullptr;
        EngineObject* target = slots[index_].target;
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

    uint32_t RawIndex() const { return index_; }
    uint32_t RawGeneration() const { return generation_; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;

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
