#pragma once
// Delivery of UI events to handler interfaces: each handler call is its own failure boundary.
#include "engine/core/Failure.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UiQuery.h"

namespace engine::ExecuteEvents {

template <class Handler>
bool HasHandler(const Object* object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->ComponentAt(i);
        if (c->Enabled() && !c->IsMarkedForDestroy() && ui_detail::Is<Handler>(c)) return true;
    }
    return false;
}

// The first object at or above `start` with an enabled handler of that kind.
template <class Handler>
Object* GetEventHandler(Object* start) {
    for (Object* o = start; o; o = o->ParentRaw())
        if (HasHandler<Handler>(o)) return o;
    return nullptr;
}

// Calls fn(handler) on every enabled handler of that kind on the object. True when it had one.
template <class Handler, class Fn>
bool Execute(Object* target, const char* boundary, Fn&& fn) {
    if (!HasHandler<Handler>(target)) return false;
    Ref<Object> ref(target);
    for (int i = 0; ref && i < target->ComponentCount(); ++i) {
        Component* c = target->ComponentAt(i);
        auto* handler = ui_detail::Is<Handler>(c) ? dynamic_cast<Handler*>(c) : nullptr;
        if (!handler || !c->IsActiveAndEnabled() || c->IsMarkedForDestroy()) continue;
        Guarded(boundary, [&] { return ObjectPath(ref.Get()); }, [&] { fn(*handler); });
    }
    return true;
}

// Execute on the first handler object at or above `start`; that object, or none.
template <class Handler, class Fn>
Ref<Object> ExecuteHierarchy(Object* start, const char* boundary, Fn&& fn) {
    Object* target = GetEventHandler<Handler>(start);
    Ref<Object> found(target);
    if (target) Execute<Handler>(target, boundary, fn);
    return found;
}

} // namespace engine::ExecuteEvents
