#pragma once
// A 600x400 scroll view at the canvas centre (screen 900..1500 by 340..740) over a content of
// explicit rows, and single-frame touch steps for following a drag frame by frame.
#include "engine/core/Input.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/tests/UiTestSupport.h"

namespace engine::ui_test {

class ScrollFixture : public UiFixture {
protected:
    Ref<ScrollRect> view;
    Ref<RectTransform> content;

    // A content anchored to the view's top (vertical) or left (horizontal), `length` long.
    template <class View = ScrollRect>
    Ref<View> MakeView(bool vertical, float length, Vector2 viewSize = {600, 400}) {
        Ref<Object> object = MakeRect("View", canvas, Vector2(), viewSize);
        object->AddComponent<Image>();
        object->AddComponent<RectMask>();
        Ref<View> made = object->AddComponent<View>();
        made->horizontal = !vertical;
        made->vertical = vertical;
        Ref<Object> holder = MakeRect("Content", object, Vector2(), Vector2());
        content = RectOf(holder);
        if (vertical) {
            content->SetAnchorMin(Vector2(0, 1));
            content->SetAnchorMax(Vector2(1, 1));
            content->SetPivot(Vector2(0.5f, 1));
            content->SetSizeDelta(Vector2(0, length));
        } else {
            content->SetAnchorMin(Vector2(0, 0));
            content->SetAnchorMax(Vector2(0, 1));
            content->SetPivot(Vector2(0, 0.5f));
            content->SetSizeDelta(Vector2(length, 0));
        }
        content->SetAnchoredPosition(Vector2());
        made->content = content;
        view = made;
        return made;
    }

    // Rows of `height` from the content's top, each an image.
    void AddRows(int rows, float height) {
        for (int i = 0; i < rows; ++i) {
            Ref<Object> row = MakeRect("Row" + std::to_string(i), content->gameObject(), Vector2(), Vector2());
            auto rect = RectOf(row);
            rect->SetAnchorMin(Vector2(0, 1));
            rect->SetAnchorMax(Vector2(1, 1));
            rect->SetPivot(Vector2(0.5f, 1));
            rect->SetSizeDelta(Vector2(0, height));
            rect->SetAnchoredPosition(Vector2(0, -height * static_cast<float>(i)));
            row->AddComponent<Image>();
        }
    }

    static void Press(Vector2 p, int finger = 0) {
        InputSim::TouchBegin(finger, p);
        Engine::Frame();
    }
    static void Move(Vector2 p, int finger = 0) {
        InputSim::TouchMove(finger, p);
        Engine::Frame();
    }
    static void Lift(int finger = 0) {
        InputSim::TouchEnd(finger);
        Engine::Frame();
    }
    Vector2 At() const { return content->anchoredPosition(); }
};

} // namespace engine::ui_test
