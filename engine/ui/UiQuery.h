#pragma once
// Small lookups the UI classes share, on raw pointers valid within one call.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui_detail {

// The first component of type T on the object that is enabled and active in the hierarchy.
template <class T>
T* EnabledComponent(const Object* object) {
    if (!object || !object->ActiveInHierarchy()) return nullptr;
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->ComponentAt(i);
        if (!c->Enabled() || c->IsMarkedForDestroy()) continue;
        if (T* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

inline RectTransform* RectOf(const Object* object) {
    return object ? dynamic_cast<RectTransform*>(object->TransformRaw()) : nullptr;
}

} // namespace engine::ui_detail
