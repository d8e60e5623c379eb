#pragma once
// Small lookups the UI classes share, on raw pointers valid within one call.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <cstdint>
#include <typeinfo>

namespace engine::ui_detail {

// Whether the component is a T, remembered per concrete type: a cast costs a string compare per
// level of the class tree, and the UI asks the same questions of every object every frame.
template <class T>
bool Is(const Component* c) {
    struct Slot {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    static std::array<Slot, 256> slots;
    const std::type_info* type = &typeid(*c);
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 56];
    if (slot.type != type) {
        slot.type = type;
        slot.is = dynamic_cast<const T*>(c) != nullptr;
    }
    return slot.is;
}

// The first component of type T on the object that is enabled and active in the hierarchy.
template <class T>
T* EnabledComponent(const Object* object) {
    if (!object || !object->ActiveInHierarchy()) return nullptr;
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->ComponentAt(i);
        if (!c->Enabled() || c->IsMarkedForDestroy() || !Is<T>(c)) continue;
        if (T* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

inline RectTransform* RectOf(const Object* object) {
    Transform* t = object ? object->TransformRaw() : nullptr;
    return t && Is<RectTransform>(t) ? static_cast<RectTransform*>(t) : nullptr;
}

} // namespace engine::ui_detail
