#pragma once
// Scroll views under the main UI root, driven by a finger through InputSim: a view at the
// screen's centre (its rect from 0 to its width, or from minus its height to 0, in its own
// space) over a content of items that a layout group places, and drags in view units.
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "testing/UIFrameFixture.h"

#include <string>
#include <vector>

namespace ui_test {

class ScrollViewFixture : public UIFrameFixture {
protected:
    static constexpr float kThreshold = 40;  // pixels: past the drag threshold, before the drag counts
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> viewRect;
    bool vertical = false;

    void SetUp() override {
        UIFrameFixture::SetUp();
        MakeRoot();
    }

    static engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& o) {
        return engine::Ref<engine::RectTransform>::Cast(o->transform());
    }

    // A view of `viewSize` with a content of `count` items `size` long and `spacing` apart
    // along the axis, placed by a horizontal or vertical layout group.
    template <class View>
    engine::Ref<View> MakeView(bool isVertical, engine::Vector2 viewSize, int count, float size, float spacing = 0) {
        vertical = isVertical;
        engine::Ref<engine::Object> object = engine::Object::CreateUI("Scroll");
        object->SetParent(MainUI::Layer(100), false);
        viewRect = RectOf(object);
        viewRect->SetPivot(isVertical ? engine::Vector2(0.5f, 1) : engine::Vector2(0, 0.5f));
        viewRect->SetSizeDelta(viewSize);
        object->AddComponent<engine::Image>();
        engine::Ref<View> view = object->AddComponent<View>();
        view->horizontal = !isVertical;
        view->vertical = isVertical;
        view->movementType = engine::ScrollRect::MovementType::Unrestricted;
        engine::Ref<engine::Object> holder = engine::Object::CreateUI("Content");
        holder->SetParent(object, false);
        content = RectOf(holder);
        const float length = static_cast<float>(count) * size + static_cast<float>(count - 1) * spacing;
        if (isVertical) {
            content->SetAnchorMin(engine::Vector2(0, 1));
            content->SetAnchorMax(engine::Vector2(1, 1));
            content->SetPivot(engine::Vector2(0.5f, 1));
            content->SetSizeDelta(engine::Vector2(0, length));
            auto group = holder->AddComponent<engine::VerticalLayoutGroup>();
            group->spacing = spacing;
            group->childControlHeight = false;
            group->childForceExpandHeight = false;
        } else {
            content->SetAnchorMin(engine::Vector2(0, 0));
            content->SetAnchorMax(engine::Vector2(0, 1));
            content->SetPivot(engine::Vector2(0, 0.5f));
            content->SetSizeDelta(engine::Vector2(length, 0));
            auto group = holder->AddComponent<engine::HorizontalLayoutGroup>();
            group->spacing = spacing;
            group->childControlWidth = false;
            group->childForceExpandWidth = false;
        }
        for (int i = 0; i < count; ++i) {
            engine::Ref<engine::Object> item = engine::Object::CreateUI("I" + std::to_string(i));
            item->SetParent(holder, false);
            RectOf(item)->SetSizeDelta(isVertical ? engine::Vector2(0, size) : engine::Vector2(size, 0));
            item->AddComponent<engine::Image>();
        }
        view->content = content;
        return view;
    }

    // Screen pixels per view unit.
    float Scale() const {
        const auto corners = viewRect->WorldCorners();
        return (corners[2].x - corners[0].x) / viewRect->Rect().width;
    }
    engine::Vector2 Centre() const {
        const auto corners = viewRect->WorldCorners();
        return engine::Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    }
    // A unit along the axis in the direction of `amount` (x rightward, y upward).
    engine::Vector2 Along(float amount) const {
        return vertical ? engine::Vector2(0, amount) : engine::Vector2(amount, 0);
    }

    // The finger goes down at the centre and past the threshold; from there the content follows.
    engine::Vector2 Grab(float direction) {
        const engine::Vector2 from = Centre() - Along(direction > 0 ? kThreshold : -kThreshold);
        engine::InputSim::TouchBegin(0, from);
        engine::Engine::Frame();
        engine::InputSim::TouchMove(0, Centre());
        engine::Engine::Frame();
        return Centre();
    }
    // From the grab point by `units` along the axis over `frames` moves; the finger stays down.
    void Pull(engine::Vector2 from, float units, int frames) {
        for (int f = 1; f <= frames; ++f) {
            engine::InputSim::TouchMove(0, from + Along(units * Scale() * static_cast<float>(f) / static_cast<float>(frames)));
            engine::Engine::Frame();
        }
    }
    static void Lift() {
        engine::InputSim::TouchEnd(0);
        engine::Engine::Frame();
    }
    // Item names in sibling order.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (int i = 0; i < content->Owner()->ChildCount(); ++i) names.push_back(content->Owner()->ChildRaw(i)->Name());
        return names;
    }
    // Screen position of an item's left (or top) edge along the axis.
    float ScreenEdge(int sibling) const {
        const auto corners = RectOf(content->gameObject()->Child(sibling))->WorldCorners();
        return vertical ? corners[1].y : corners[0].x;
    }
};

} // namespace ui_test
