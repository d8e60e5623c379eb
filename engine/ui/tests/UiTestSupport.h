#pragma once
// A headless engine with an event system and an overlay canvas over the default 2400x1080
// screen, and a component that records the UI events it gets.
#include "engine/core/Object.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace engine::ui_test {

// "<object>:<event>" lines of every EventRecorder, in order.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

inline void Note(const Component& c, const char* what) { Events().push_back(c.Name() + ":" + what); }

// Press, release and click: a press target.
class PressRecorder : public Cloneable<PressRecorder>,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { Note(*this, "Down"); }
    void OnPointerUp(PointerEventData&) override { Note(*this, "Up"); }
    void OnPointerClick(PointerEventData&) override { Note(*this, "Click"); }
};

// Drags only: a scroll area under which buttons sit.
class DragRecorder : public Cloneable<DragRecorder>,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { Note(*this, "BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note(*this, "Drag"); }
    void OnEndDrag(PointerEventData&) override { Note(*this, "EndDrag"); }
};

class HoverRecorder : public Cloneable<HoverRecorder>, public IPointerEnterHandler, public IPointerExitHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note(*this, "Enter"); }
    void OnPointerExit(PointerEventData&) override { Note(*this, "Exit"); }
};

class UiFixture : public EngineFixture {
protected:
    Ref<EventSystem> events;
    Ref<Object> canvas;

    void SetUp() override {
        EngineFixture::SetUp();
        Events().clear();
        events = Object::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = MakeCanvas("Canvas", 0);
    }

    static Ref<Object> MakeCanvas(const std::string& name, int sortingOrder) {
        Ref<Object> object = Object::CreateUI(name);
        object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return object;
    }

    // Centred on the parent's pivot plus `position`.
    static Ref<Object> MakeRect(const std::string& name, const Ref<Object>& parent, Vector2 position, Vector2 size) {
        Ref<Object> object = Object::CreateUI(name);
        object->SetParent(parent, false);
        auto rect = RectOf(object);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return object;
    }

    static Ref<Button> MakeButton(const std::string& name, const Ref<Object>& parent, Vector2 position = {},
                                  Vector2 size = {200, 80}) {
        Ref<Object> object = MakeRect(name, parent, position, size);
        object->AddComponent<Image>();
        return object->AddComponent<Button>();
    }

    static Ref<RectTransform> RectOf(const Ref<Object>& object) {
        return Ref<RectTransform>::Cast(object->transform());
    }

    // The screen point of the canvas's centre plus an offset (overlay, scale 1).
    static Vector2 Screen(Vector2 offset = {}) { return Vector2(1200, 540) + offset; }
};

} // namespace engine::ui_test
