#include "engine/ui/LayoutElement.h"
#include "ui/scroll/LoopScrollRect.h"
#include "ui/scroll/tests/ScrollViewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ui_test {
namespace {

using engine::Ref;
using engine::Vector2;
using Names = std::vector<std::string>;

class LoopScrollRectTest : public ScrollViewFixture {
protected:
    Ref<LoopScrollRect> ring;
    Names moved;

    // Five items of 200 (or 100 tall) in a view of 600 (or 400), unless told otherwise.
    void MakeRing(bool isVertical, float viewLength = 0, float spacing = 0, int count = 5) {
        const float item = isVertical ? 100.0f : 200.0f;
        if (viewLength == 0) viewLength = isVertical ? 400.0f : 600.0f;
        ring = MakeView<LoopScrollRect>(isVertical, isVertical ? Vector2(600, viewLength) : Vector2(viewLength, 300), count,
                                        item, spacing);
        engine::Engine::Frame();
        ring->Initialize();
        ring->onItemUpdated() + LoopScrollRect::ItemUpdateEvent::Listener(
                                    [this](Ref<engine::RectTransform> item) { moved.push_back(item->Owner()->Name()); });
    }
    void Remake(bool isVertical, float viewLength = 0, float spacing = 0, int count = 5) {
        if (ring) engine::Object::DestroyImmediate(ring->gameObject());
        moved.clear();
        MakeRing(isVertical, viewLength, spacing, count);
    }
};

// The entry tests round both edges to whole units, halves to the even neighbour; one frame's
// jump moves as many items as the gap needs (with half an item of margin horizontally, none
// vertically, and strict comparisons).
TEST_F(LoopScrollRectTest, ADragMovesItemsOnlyOnceTheRoundedEdgesPart) {
    struct Case {
        const char* what;
        bool vertical;
        float viewLength;
        float drag;  // view units along the axis, in one move
        Names moved;
        float shift;  // of the content, by the moves
    };
    const Case cases[] = {
        {"view right 600.5 against content right 600", false, 600.5f, -400, {}, 0},
        {"view right 601.5 against content right 600", false, 601.5f, -400, {"I0"}, 200},
        {"view right 600 against content right 599.5", false, 600, -400.5f, {}, 0},
        {"view right 600 against content right 598.5", false, 600, -401.5f, {"I0"}, 200},
        {"content left 0.5 against view left 0", false, 600, 0.5f, {}, 0},
        {"content left 1.5 against view left 0", false, 600, 1.5f, {"I4"}, -200},
        {"a gap of 300, half an item short of a second move", false, 600, -700, {"I0"}, 200},
        {"a gap of 300.5 moves a second item", false, 600, -700.5f, {"I0", "I1"}, 400},
        {"view bottom -400 against content bottom -399.5", true, 400, 100.5f, {}, 0},
        {"view bottom -400 against content bottom -398.5", true, 400, 101.5f, {"I0"}, -100},
        {"view bottom -400.5 against content bottom -400", true, 400.5f, 100, {}, 0},
        {"view bottom past content bottom by exactly one item", true, 400, 200, {"I0"}, -100},
        {"view bottom past content bottom by a little more", true, 400, 200.5f, {"I0", "I1"}, -200},
        {"content top 1.5 below view top", true, 400, -1.5f, {"I4"}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Remake(c.vertical, c.viewLength);
        const Vector2 from = Grab(c.drag);
        Pull(from, c.drag, 1);
        EXPECT_EQ(moved, c.moved);
        const Vector2 at = content->anchoredPosition();
        EXPECT_FLOAT_EQ(c.vertical ? at.y : at.x, c.drag + c.shift);
        Lift();
    }
}

// Frame by frame through a long drag and the fling after it: the items that stay all move as
// the finger does, a moved item takes its place one item beyond the last, and the content
// coasts on in the finger's direction, recycling as it goes.
TEST_F(LoopScrollRectTest, ItemsKeepTheirScreenPlacesAcrossRecyclesThroughADragAndAFling) {
    const std::pair<bool, float> cases[] = {{false, -1}, {false, 1}, {true, 1}, {true, -1}};
    for (const auto& [isVertical, direction] : cases) {
        SCOPED_TRACE(std::string(isVertical ? "vertical " : "horizontal ") + (direction > 0 ? "+" : "-"));
        Remake(isVertical, 0, 10);
        ring->movementType = engine::ScrollRect::MovementType::Elastic;
        const float pitch = (isVertical ? 100.0f : 200.0f) + 10;
        const Vector2 from = Grab(direction);
        const int frames = 40;
        const float perFrame = 60 * direction;
        float travelled = 0;
        int recycles = 0;
        auto step = [&](bool dragging, int f) {
            std::vector<float> before;
            for (int i = 0; i < 5; ++i) before.push_back(ScreenEdge(i));
            const Names order = Order();
            const size_t movedBefore = moved.size();
            if (dragging) {
                engine::InputSim::TouchMove(0, from + Along(perFrame * Scale() * static_cast<float>(f)));
                engine::Engine::Frame();
            } else {
                engine::Engine::Frame();
            }
            const Names now = Order();
            // The items that kept their order share one shift.
            float shift = NAN;
            for (int i = 0; i < 5; ++i) {
                const auto it = std::find(now.begin(), now.end(), order[static_cast<size_t>(i)]);
                const auto at = static_cast<int>(it - now.begin());
                if (std::find(moved.begin() + static_cast<long>(movedBefore), moved.end(), order[static_cast<size_t>(i)]) != moved.end())
                    continue;
                const float s = ScreenEdge(at) - before[static_cast<size_t>(i)];
                if (std::isnan(shift)) shift = s;
                EXPECT_NEAR(s, shift, 1e-3f) << "frame " << f;
            }
            recycles += static_cast<int>(moved.size() - movedBefore);
            // The ring stays whole: each item one pitch beyond the one before it.
            for (int i = 1; i < 5; ++i) {
                const float gap = (ScreenEdge(i) - ScreenEdge(i - 1)) / Scale();
                EXPECT_NEAR(isVertical ? -gap : gap, pitch, 1e-3f) << "frame " << f;
            }
            return std::isnan(shift) ? 0.0f : shift / Scale();
        };
        for (int f = 1; f <= frames; ++f) travelled += step(true, f);
        EXPECT_GT(recycles, 5);
        // A recycle frame gives up a rubber-band part of its move, which the next move of the
        // finger takes back: after one more small move the content has followed the finger.
        engine::InputSim::TouchMove(0, from + Along((perFrame * static_cast<float>(frames) + direction) * Scale()));
        {
            std::vector<float> before;
            for (int i = 0; i < 5; ++i) before.push_back(ScreenEdge(i));
            const size_t movedBefore = moved.size();
            engine::Engine::Frame();
            EXPECT_EQ(moved.size(), movedBefore);
            travelled += (ScreenEdge(0) - before[0]) / Scale();
        }
        EXPECT_NEAR(travelled, perFrame * static_cast<float>(frames) + direction, 0.01f);
        const float speed = isVertical ? ring->velocity().y : ring->velocity().x;
        EXPECT_GT(speed * direction, 1000.0f);
        engine::InputSim::TouchEnd(0);
        recycles = 0;
        float coasted = 0;
        for (int f = 0; f < 30; ++f) coasted += step(false, frames + 1 + f);
        EXPECT_GT(coasted * direction, 200.0f);
        EXPECT_GT(recycles, 0);
    }
}

TEST_F(LoopScrollRectTest, NoObjectIsMadeOrDestroyedWhileItScrolls) {
    MakeRing(false, 0, 10, 8);
    ring->movementType = engine::ScrollRect::MovementType::Elastic;
    const int before = engine::Object::Create("ProbeBefore")->InstanceId();
    const uint64_t gone = engine::EngineObject::InvalidationCount();
    const Vector2 from = Grab(-1);
    // Three times 3000 units left and back, 60 frames a way, then a fling.
    for (int f = 1; f <= 360; ++f) {
        const int leg = f % 120;
        const float units = -50.0f * static_cast<float>(leg <= 60 ? leg : 120 - leg);
        engine::InputSim::TouchMove(0, from + Along(units * Scale()));
        engine::Engine::Frame();
    }
    Pull(from, -1500, 20);
    Lift();
    engine::Engine::RunFrames(120);
    EXPECT_GT(moved.size(), 40u);
    EXPECT_EQ(engine::EngineObject::InvalidationCount(), gone);
    // The probe's object and transform took the last two ids before the drag.
    EXPECT_EQ(engine::Object::Create("ProbeAfter")->InstanceId(), before + 2);
}

TEST_F(LoopScrollRectTest, ItemsMoveOnlyOnAViewOfOneAxisAndNotWhileDragsAreBlocked) {
    MakeRing(false);
    int begun = 0, ended = 0;
    ring->onDragBegin() + LoopScrollRect::DragEvent::Listener([&] { ++begun; });
    ring->onDragEnd() + LoopScrollRect::DragEvent::Listener([&] { ++ended; });
    struct Case {
        const char* what;
        bool horizontal, vertical, block;
        float moves;  // of the content along x
        int events;
    };
    const Case cases[] = {
        {"one axis", true, false, false, -700, 1},
        {"both axes: the plain scroll view", true, true, false, -700, 1},
        {"drags blocked", true, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moved.clear();
        begun = ended = 0;
        content->SetAnchoredPosition(Vector2());
        ring->horizontal = c.horizontal;
        ring->vertical = c.vertical;
        ring->blockDrag = c.block;
        const Vector2 from = Grab(-1);
        Pull(from, -700, 7);
        EXPECT_EQ(begun, c.events);
        const bool recycles = c.moves != 0 && !c.vertical;
        EXPECT_EQ(moved.size(), recycles ? 2u : 0u);
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, c.moves + (recycles ? 400.0f : 0.0f));
        Lift();
        EXPECT_EQ(ended, c.events);
        ring->StopMovement();
    }
}

TEST_F(LoopScrollRectTest, ForcedTurnsAndEndTests) {
    MakeRing(false);
    // Nowhere near an end: exactly one item each way.
    ring->ForceUpdateNextItem();
    EXPECT_EQ(moved, (Names{"I0"}));
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 200);
    ring->ForceUpdatePrevItem();
    EXPECT_EQ(moved, (Names{"I0", "I0"}));
    EXPECT_EQ(Order(), (Names{"I0", "I1", "I2", "I3", "I4"}));
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);

    // The content's right edge 0.9 or 1.1 beyond the view's.
    const std::pair<float, bool> ends[] = {{-399.1f, true}, {-398.9f, false}, {-400, true}, {-400.5f, true}};
    for (const auto& [drag, last] : ends) {
        SCOPED_TRACE(drag);
        content->SetAnchoredPosition(Vector2());
        moved.clear();
        const Vector2 from = Grab(-1);
        Pull(from, drag, 1);
        EXPECT_TRUE(moved.empty());
        EXPECT_EQ(ring->IsLastItem(), last);
        EXPECT_FALSE(ring->IsFirstItem());
        Lift();
        ring->StopMovement();
    }
}

TEST_F(LoopScrollRectTest, BeforeInitializeOnlyTheStartSideMovesAndAnEmptyContentMovesNothing) {
    ring = MakeView<LoopScrollRect>(false, Vector2(600, 300), 5, 200);
    engine::Engine::Frame();
    EXPECT_EQ(ring->totalCount(), 0);
    EXPECT_EQ(ring->NewItemAtEnd(), 0);
    EXPECT_EQ(Order(), (Names{"I0", "I1", "I2", "I3", "I4"}));
    // Without its layout element an item reports no size yet.
    EXPECT_EQ(ring->NewItemAtStart(), 0);
    EXPECT_EQ(Order(), (Names{"I4", "I0", "I1", "I2", "I3"}));

    ring->Initialize();
    EXPECT_EQ(ring->totalCount(), 5);
    const auto element = content->Owner()->ChildRaw(0)->GetComponent<engine::LayoutElement>();
    ASSERT_TRUE(element);
    EXPECT_EQ(element->preferredWidth, 200);

    for (int i = 0; i < 5; ++i) engine::Object::DestroyImmediate(content->gameObject()->Child(0));
    content->SetAnchoredPosition(Vector2(-700, 0));
    EXPECT_FALSE(ring->UpdateItem());
    EXPECT_EQ(ring->NewItemAtEnd(), 0);
}

TEST_F(LoopScrollRectTest, MeasuresComeFromTheContentsLayoutGroupOnce) {
    MakeRing(false, 0, 12);
    EXPECT_EQ(ring->contentSpacing(), 12);
    ring->horisontalLayout()->spacing = 30;
    EXPECT_EQ(ring->contentSpacing(), 12);
    EXPECT_EQ(ring->GetSize(RectOf(content->gameObject()->Child(0))), 212);
    EXPECT_EQ(ring->GetDimension(Vector2(3, 4)), -3);
    EXPECT_EQ(ring->GetVector(5), Vector2(-5, 0));
    EXPECT_EQ(ring->contentConstraintCount(), 1);

    // A grid: its cell along the axis, its spacing along the axis, its constraint count; a
    // flexible one is warned about once.
    Remake(true);
    engine::Object::DestroyImmediate(
        engine::Ref<engine::Component>::Cast(content->Owner()->GetComponent<engine::VerticalLayoutGroup>()));
    auto grid = content->Owner()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = Vector2(150, 90);
    grid->spacing = Vector2(4, 6);
    grid->constraintCount = 3;
    EXPECT_EQ(ring->contentSpacing(), 6);
    EXPECT_EQ(ring->GetSize(Ref<engine::RectTransform>()), 96);
    EXPECT_EQ(ring->GetVector(5), Vector2(0, 5));
    EXPECT_EQ(ring->contentConstraintCount(), 3);
    EXPECT_EQ(ring->contentConstraintCount(), 3);
    EXPECT_EQ(CountLog("[InfiniteScroll] Flexible not supported yet"), 1);
}

} // namespace
} // namespace ui_test
