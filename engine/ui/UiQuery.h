#pragma once
// Small lookups the UI classes share, on raw pointers valid within one call.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine::ui_detail {

// Answers to one question (the Tag) remembered per concrete type, in open addressing: types
// that hash alike each keep their own slot (a shared one would make every lookup a cast again).
template <class Tag, class Value>
struct TypeCache {
    struct Slot {
        const std::type_info* type = nullptr;
        Value value{};
    };
    static std::array<Slot, 256>& Slots() {
        static std::array<Slot, 256> slots;
        return slots;
    }
    template <class Compute>
    static Value Get(const std::type_info* type, Compute&& compute) {
        std::array<Slot, 256>& slots = Slots();
        size_t at = static_cast<size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 56);
        for (size_t probe = 0; probe < slots.size(); ++probe, at = (at + 1) % slots.size()) {
            Slot& slot = slots[at];
            if (slot.type == type) return slot.value;
            if (!slot.type) {
                slot.value = compute();
                slot.type = type;
                return slot.value;
            }
        }
        return compute();  // more types than slots
    }
};

// Whether the component is a T, remembered per concrete type: a cast costs a string compare per
// level of the class tree, and the UI asks the same questions of every object every frame.
template <class T>
bool Is(const Component* c) {
    const std::type_info* type = &typeid(*c);
    return TypeCache<T, bool>::Get(type, [c] { return dynamic_cast<const T*>(c) != nullptr; });
}

// A component that Is<T>, as a T: a component reaches its one Component base unambiguously, so
// for a T with a non-virtual Component base the static cast is exact.
template <class T>
T* As(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}

// The first component of type T on the object that is enabled and active in the hierarchy.
template <class T>
T* EnabledComponent(const Object* object) {
    if (!object || !object->ActiveInHierarchy()) return nullptr;
    // The transform answers no other question, without a type lookup.
    const Component* transform = std::is_base_of_v<Transform, T> ? nullptr : object->TransformRaw();
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->ComponentAt(i);
        if (c == transform || !c->Enabled() || c->IsMarkedForDestroy() || !Is<T>(c)) continue;
        if (T* t = As<T>(c)) return t;
    }
    return nullptr;
}

inline RectTransform* RectOf(const Object* object) {
    Transform* t = object ? object->TransformRaw() : nullptr;
    return t && Is<RectTransform>(t) ? static_cast<RectTransform*>(t) : nullptr;
}

} // namespace engine::ui_detail
