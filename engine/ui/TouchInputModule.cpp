/*
 * Turns the frame's touches into pointer events for UI objects. All touches are raycast together,
 * then each one updates the slot of its finger and runs through press, then either release or
 * hover and drag. The slot's PointerEventData carries press target, drag target, hover chain and
 * click history from frame to frame. Handlers may destroy objects at any step, so targets are held
 * as Ref and read again before use.
 */
#include "engine/ui/TouchInputModule.h"

#include "engine/core/Screen.h"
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

// A point off the screen is over nothing, whatever rect reaches past the screen's edge.
bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::Width()) && p.y < static_cast<float>(Screen::Height());
}

// Finds the nearest object that is a or b itself or an ancestor of both; null when the chains
// never meet or either is null. If b is the parent of a, the result is b.
Object* CommonRoot(Object* a, Object* b) {
    for (Object* x = a; x; x = x->ParentRaw())
        for (Object* y = b; y; y = y->ParentRaw())
            if (x == y) return x;
    return nullptr;
}
} // namespace

// A slot outlives its touch to keep the click history, so a lifted finger still has an entry but
// yields null here.
const PointerEventData* TouchInputModule::Pointer(int pointerId) const {
    auto found = slotOf_.find(pointerId);
    if (found == slotOf_.end() || !pointers_[found->second].down) return nullptr;
    return &pointers_[found->second].data;
}

TouchInputModule::Slot& TouchInputModule::SlotFor(int pointerId, bool& created) {
    created = false;
    if (auto found = slotOf_.find(pointerId); found != slotOf_.end()) {
        Slot& slot = pointers_[found->second];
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
    // The size before the append is the index of the new slot, so the map entry has to be made
    // first.
    slotOf_.emplace(pointerId, pointers_.size());
    pointers_.emplace_back();
    pointers_.back().data.pointerId = pointerId;
    pointers_.back().down = true;
    created = true;
    return pointers_.back();
}

void TouchInputModule::Process(const Ref<EventSystem>& events) {
    processing_ = true;
    // The work sits in its own function so that its early return still clears processing_.
    ProcessTouches(events);
    processing_ = false;
}

void TouchInputModule::ProcessTouches(const Ref<EventSystem>& events) {
    const std::vector<Touch>& touches = Input::Touches();
    // Each slot touched below is stamped with this number; one still down with an older stamp has
    // lost its touch.
    const unsigned pass = ++pass_;
    // Every finger of the frame meets the UI as the pass found it, in one walk of the tree.
    points_.clear();
    for (const Touch& touch : touches)
        if (OnScreen(touch.position)) points_.push_back(touch.position);
    hits_.resize(points_.size());
    UiRaycaster::RaycastAll(points_, hits_);
    size_t onScreen = 0;
    for (const Touch& touch : touches) {
        // A handler run for an earlier touch may have destroyed the event system; the rest of the
        // pass is then dropped.
        if (!events) return;
        bool created = false;
        Slot& slot = SlotFor(touch.fingerId, created);
        slot.seenPass = pass;
        PointerEventData& data = slot.data;
        // A finger first seen in a later phase still gets a press. If that phase is Ended, press
        // and release both run in this pass, so a tap within one frame can click.
        const bool pressed = created || touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // The stored position of a fresh touch is not a previous point of it, so a press has no
        // delta.
        data.delta = pressed ? Vector2::zero : touch.position - data.position;
        data.position = touch.position;
        // hits_ has entries for on-screen touches only, so the index advances only for those. With
        // the second of three touches off the screen, the third reads hits_[1].
        data.pointerCurrentRaycast = OnScreen(touch.position) ? hits_[onScreen++] : RaycastResult();
        // A handle: handlers may destroy the hit object at once.
        const Ref<Object> hit = data.pointerCurrentRaycast.gameObject;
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
        if (!slot.down || slot.seenPass == pass) continue;
        Release(slot.data, Ref<Object>(), true);
        slot.down = false;
    }
}

// Starts a press in a fixed order: selection, hover, pointer down, then the drag candidate. Click
// and drag targets are chosen here and remembered, so later movement does not change them.
void TouchInputModule::Press(const Ref<EventSystem>& events, PointerEventData& data, const Ref<Object>& hit) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Pressing outside the selection deselects it.
    if (EventSystem* system = events.Get(); system && GetEventHandler<ISelectHandler>(hit.Get()) !=
                                                           system->currentSelectedGameObject().Get())
        system->SetSelectedGameObject(Ref<Object>());
    if (data.pointerEnter != hit) UpdateHover(data, hit);

    Ref<Object> pressTarget = ExecuteHierarchy<IPointerDownHandler>(
        hit.Get(), "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not pointer down still becomes the press target, otherwise
    // Release could not match it for a click.
    if (!pressTarget) pressTarget = Ref<Object>(GetEventHandler<IPointerClickHandler>(hit.Get()));

    const float now = Time::UnscaledTime();
    // The gap runs from press to press. Presses of one target at 1.0, 1.2 and 1.6 seconds count 1,
    // 2 and 1, since 0.2 is below the limit and 0.4 is not.
    if (pressTarget && pressTarget == data.lastPress && now - data.clickTime < kMultiClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressTarget;
    data.rawPointerPress = hit;
    // The drag handler may be a different object from the press target, such as a scrolling parent
    // around a button.
    data.pointerDrag = Ref<Object>(GetEventHandler<IDragHandler>(hit.Get()));
    Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(), "OnInitializePotentialDrag",
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// Ends a touch: pointer up, then click or drop, then end of drag, then hover exit. Each field is
// cleared only after the handlers that may read it have run. A canceled touch still gets the up,
// end and exit events, so handlers can undo their state, but neither click nor drop.
void TouchInputModule::Release(PointerEventData& data, const Ref<Object>& hit, bool canceled) {
    Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp",
                               [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    Object* clickTarget = GetEventHandler<IPointerClickHandler>(hit.Get());
    // A click needs the click handler under the finger to be the pressed object. It also rules out
    // a drop, so an object that is both pressed and dragged gets a click when released over
    // itself.
    if (!canceled && clickTarget && data.pointerPress.Get() == clickTarget && data.eligibleForClick) {
        Execute<IPointerClickHandler>(clickTarget, "OnPointerClick",
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (!canceled && data.pointerDrag && data.dragging) {
        ExecuteHierarchy<IDropHandler>(hit.Get(), "OnDrop", [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    // The next press compares its target with this to count multi-clicks; without a target the
    // older one stays.
    if (data.pointerPress) data.lastPress = data.pointerPress;
    data.pointerPress = Ref<Object>();
    data.rawPointerPress = Ref<Object>();
    if (data.pointerDrag && data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = Ref<Object>();
    // A lifted finger hovers over nothing, so everything entered gets its exit.
    UpdateHover(data, Ref<Object>());
    data.pointerCurrentRaycast = RaycastResult();
}

void TouchInputModule::Drag(const Ref<EventSystem>& events, PointerEventData& data) {
    // A drag whose target was destroyed has ended; the finger drags nothing else.
    if (data.dragging && !data.pointerDrag) data.dragging = false;
    if (!data.IsPointerMoving() || !data.pointerDrag || !events) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(events->dragThreshold);
        // The distance is measured from the press point, so slow movement adds up. Squares avoid a
        // root: with a threshold of 10, an offset of (6, 7) gives 85 and waits, while (6, 8) gives
        // 100 and starts the drag.
        if ((data.position - data.pressPosition).SqrMagnitude() < threshold * threshold) return;
        Execute<IBeginDragHandler>(data.pointerDrag.Get(), "OnBeginDrag",
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // When another object takes the drag, the pressed one gets its pointer up now and loses the
    // click. An object that is both keeps its press until release.
    if (data.pointerPress != data.pointerDrag) {
        Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp",
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        if (data.pointerPress) data.lastPress = data.pointerPress;
        data.pointerPress = Ref<Object>();
        data.rawPointerPress = Ref<Object>();
    }
    // The pass that crosses the threshold sends this too, right after OnBeginDrag.
    Execute<IDragHandler>(data.pointerDrag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

// Moves the hover to hit, or clears it when hit is empty. Only objects that stop or start
// containing the pointer are told; shared ancestors hear nothing.
void TouchInputModule::UpdateHover(PointerEventData& data, const Ref<Object>& hit) {
    // If the object under the pointer was destroyed, its parent chain can't be walked any more.
    // The hovered list still names the ancestors that were entered, so they all exit here and the
    // new chain is entered from scratch below.
    if (!hit || !data.pointerEnter) {
        // The list is taken over first, so the loop doesn't depend on data.hovered while handlers
        // run.
        std::vector<Ref<Object>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<Object>& h : hovered)
            Execute<IPointerExitHandler>(h.Get(), "OnPointerExit",
                                         [&](IPointerExitHandler& e) { e.OnPointerExit(data); });
        if (!hit) {
            data.pointerEnter = Ref<Object>();
            return;
        }
    }
    if (data.pointerEnter == hit) return;
    // Both chains up to the common ancestor, taken before any handler runs.
    Object* root = CommonRoot(data.pointerEnter.Get(), hit.Get());
    // For siblings A and B in a panel, moving from A to B gives exits A and enters B; the panel is
    // the common root and is in neither list. Both lists run from the deepest object upwards.
    std::vector<Ref<Object>> exits, enters;
    for (Object* o = data.pointerEnter.Get(); o && o != root; o = o->ParentRaw()) exits.emplace_back(o);
    for (Object* o = hit.Get(); o && o != root; o = o->ParentRaw()) enters.emplace_back(o);
    for (const Ref<Object>& o : exits) {
        Execute<IPointerExitHandler>(o.Get(), "OnPointerExit",
                                     [&](IPointerExitHandler& e) { e.OnPointerExit(data); });
        std::erase(data.hovered, o);
    }
    // Set between the two loops, so exit handlers still see the old object and enter handlers the
    // new one.
    data.pointerEnter = hit;
    for (const Ref<Object>& o : enters) {
        Execute<IPointerEnterHandler>(o.Get(), "OnPointerEnter",
                                      [&](IPointerEnterHandler& e) { e.OnPointerEnter(data); });
        data.hovered.push_back(o);
    }
}

} // namespace engine
