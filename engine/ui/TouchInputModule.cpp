#include "engine/ui/TouchInputModule.h"

#include "engine/core/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

namespace engine {

using ExecuteEvents::Execute;
using ExecuteEvents::ExecuteHierarchy;
using ExecuteEvents::GetEventHandler;

namespace {
// Presses of the same target closer together than this count as one multi-click.
constexpr float kMultiClickTime = 0.3f;

Object* CommonRoot(Object* a, Object* b) {
    for (Object* x = a; x; x = x->ParentRaw())
        for (Object* y = b; y; y = y->ParentRaw())
            if (x == y) return x;
    return nullptr;
}
} // namespace

const PointerEventData* TouchInputModule::Pointer(int pointerId) const {
    for (const Slot& slot : pointers_)
        if (slot.data.pointerId == pointerId && slot.down) return &slot.data;
    return nullptr;
}

TouchInputModule::Slot& TouchInputModule::SlotFor(int pointerId, bool& created) {
    created = false;
    for (Slot& slot : pointers_)
        if (slot.data.pointerId == pointerId) {
            if (!slot.down) {
                // A new touch of a finger seen before keeps its click history only.
                PointerEventData fresh;
                fresh.pointerId = pointerId;
                fresh.lastPress = slot.data.lastPress;
                fresh.clickTime = slot.data.clickTime;
                fresh.clickCount = slot.data.clickCount;
                slot.data = std::move(fresh);
                slot.down = true;
                created = true;
            }
            return slot;
        }
    pointers_.emplace_back();
    pointers_.back().data.pointerId = pointerId;
    pointers_.back().down = true;
    created = true;
    return pointers_.back();
}

void TouchInputModule::Process(EventSystem& events) {
    const std::vector<Touch>& touches = Input::Touches();
    for (const Touch& touch : touches) {
        bool created = false;
        Slot& slot = SlotFor(touch.fingerId, created);
        PointerEventData& data = slot.data;
        const bool pressed = created || touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        data.delta = pressed ? Vector2::zero : touch.position - data.position;
        data.position = touch.position;
        data.pointerCurrentRaycast = UiRaycaster::Raycast(touch.position);
        Object* hit = data.pointerCurrentRaycast.gameObject.Get();
        if (pressed) Press(events, data, hit);
        if (released) {
            Release(data, hit, touch.phase == TouchPhase::Canceled);
            slot.down = false;
        } else {
            UpdateHover(data, hit);
            Drag(events, data);
        }
    }
    // A pointer whose touch is gone without an end (input reset) ends quietly.
    for (Slot& slot : pointers_) {
        if (!slot.down) continue;
        const int id = slot.data.pointerId;
        if (std::none_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; })) {
            Release(slot.data, nullptr, true);
            slot.down = false;
        }
    }
}

void TouchInputModule::Press(EventSystem& events, PointerEventData& data, Object* hit) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Pressing outside the selection deselects it.
    if (GetEventHandler<ISelectHandler>(hit) != events.currentSelectedGameObject().Get())
        events.SetSelectedGameObject(Ref<Object>());
    if (data.pointerEnter.Get() != hit) UpdateHover(data, hit);

    Ref<Object> pressTarget = ExecuteHierarchy<IPointerDownHandler>(
        hit, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!pressTarget) pressTarget = Ref<Object>(GetEventHandler<IPointerClickHandler>(hit));

    const float now = Time::UnscaledTime();
    if (pressTarget && pressTarget == data.lastPress && now - data.clickTime < kMultiClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressTarget;
    data.rawPointerPress = Ref<Object>(hit);
    data.pointerDrag = Ref<Object>(GetEventHandler<IDragHandler>(hit));
}

void TouchInputModule::Release(PointerEventData& data, Object* hit, bool canceled) {
    Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    Object* clickTarget = GetEventHandler<IPointerClickHandler>(hit);
    if (!canceled && clickTarget && data.pointerPress.Get() == clickTarget && data.eligibleForClick) {
        Execute<IPointerClickHandler>(clickTarget, "OnPointerClick",
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (!canceled && data.pointerDrag && data.dragging) {
        ExecuteHierarchy<IDropHandler>(hit, "OnDrop", [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    if (data.pointerPress) data.lastPress = data.pointerPress;
    data.pointerPress = Ref<Object>();
    data.rawPointerPress = Ref<Object>();
    if (data.pointerDrag && data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = Ref<Object>();
    UpdateHover(data, nullptr);
    data.pointerCurrentRaycast = RaycastResult();
}

void TouchInputModule::Drag(EventSystem& events, PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(events.dragThreshold);
        if ((data.position - data.pressPosition).SqrMagnitude() < threshold * threshold) return;
        Execute<IBeginDragHandler>(data.pointerDrag.Get(), "OnBeginDrag",
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (data.pointerPress != data.pointerDrag) {
        Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp",
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        if (data.pointerPress) data.lastPress = data.pointerPress;
        data.pointerPress = Ref<Object>();
        data.rawPointerPress = Ref<Object>();
    }
    Execute<IDragHandler>(data.pointerDrag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void TouchInputModule::UpdateHover(PointerEventData& data, Object* hit) {
    auto exit = [&](Object* o) {
        Execute<IPointerExitHandler>(o, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    };
    if (!hit || !data.pointerEnter) {
        std::vector<Ref<Object>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<Object>& h : hovered) exit(h.Get());
        if (!hit) {
            data.pointerEnter = Ref<Object>();
            return;
        }
    }
    if (data.pointerEnter.Get() == hit) return;
    Object* root = CommonRoot(data.pointerEnter.Get(), hit);
    std::vector<Ref<Object>> chain;
    for (Object* o = data.pointerEnter.Get(); o && o != root; o = o->ParentRaw()) chain.emplace_back(o);
    for (const Ref<Object>& o : chain) {
        exit(o.Get());
        std::erase(data.hovered, o);
    }
    data.pointerEnter = Ref<Object>(hit);
    chain.clear();
    for (Object* o = hit; o && o != root; o = o->ParentRaw()) chain.emplace_back(o);
    for (const Ref<Object>& o : chain) {
        Execute<IPointerEnterHandler>(o.Get(), "OnPointerEnter",
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.push_back(o);
    }
}

} // namespace engine
