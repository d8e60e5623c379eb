#pragma once
// Callbacks per event kind on one object. It handles every kind, so those events stop here and
// do not reach its parents (also for kinds without an entry).
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace engine {

ENGINE_ENUM(EventTriggerType, (PointerEnter, 0), (PointerExit, 1), (PointerDown, 2), (PointerUp, 3),
            (PointerClick, 4), (Drag, 5), (Drop, 6), (Select, 9), (Deselect, 10), (BeginDrag, 13), (EndDrag, 14))

class EventTrigger : public Cloneable<EventTrigger>,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        // Listeners get the event data; pointer events pass a PointerEventData.
        UiEvent<BaseEventData&> callback;
    };
    // Every entry of the event's kind runs, in order.
    std::vector<Entry> triggers;

    // Appends an entry of that kind with one listener.
    void Add(EventTriggerType kind, std::function<void(BaseEventData&)> listener);

    void OnPointerEnter(PointerEventData& eventData) override { Run(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Run(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Run(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Run(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Run(EventTriggerType::PointerClick, eventData); }
    void OnBeginDrag(PointerEventData& eventData) override { Run(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Run(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Run(EventTriggerType::EndDrag, eventData); }
    void OnDrop(PointerEventData& eventData) override { Run(EventTriggerType::Drop, eventData); }
    void OnSelect(BaseEventData& eventData) override { Run(EventTriggerType::Select, eventData); }
    void OnDeselect(BaseEventData& eventData) override { Run(EventTriggerType::Deselect, eventData); }

private:
    void Run(EventTriggerType kind, BaseEventData& eventData);
};

} // namespace engine
