#include "engine/ui/LayoutElement.h"
#include "ui/scroll/InfiniteScrollRect.h"
#include "ui/scroll/tests/ScrollViewFixture.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using engine::Ref;
using engine::Vector2;
using Indices = std::vector<int>;

class InfiniteScrollRectTest : public ScrollViewFixture {
protected:
    Ref<InfiniteScrollRect> list;
    Indices handed;
    int ends = 0;

    // A window of `window` items 200 wide in a 600-wide view (or 100 tall in a 400-tall one).
    void MakeList(bool isVertical, int window, int total) {
        if (list) engine::Object::DestroyImmediate(list->gameObject());
        handed.clear();
        ends = 0;
        list = MakeView<InfiniteScrollRect>(isVertical, isVertical ? Vector2(600, 400) : Vector2(600, 300), window,
                                            isVertical ? 100.0f : 200.0f);
        for (int i = 0; i < window; ++i) {
            auto element = content->gameObject()->Child(i)->AddComponent<engine::LayoutElement>();
            element->preferredWidth = 200;
            element->preferredHeight = 100;
        }
        engine::Engine::Frame();
        list->OnStart(window, total);
        list->onItemUpdated() + InfiniteScrollRect::ItemUpdateEvent::Listener(
                                    [this](Ref<engine::RectTransform>, int index) { handed.push_back(index); });
        list->onEndScroll() + InfiniteScrollRect::EndScroll::Listener([this] { ++ends; });
    }

    // A long drag along the axis, then a fling, until the content rests.
    void Fling(float units) {
        const Vector2 from = Grab(units);
        Pull(from, units, 20);
        Lift();
        engine::Engine::RunUntil([this] { return list->velocity() == Vector2::zero; }, 600);
        engine::Engine::RunFrames(2);
    }
};

TEST_F(InfiniteScrollRectTest, AWindowOfFiveWalksAListOfTenAndStopsAtBothEnds) {
    const std::pair<bool, float> cases[] = {{false, -1}, {true, 1}};
    for (const auto& [isVertical, forward] : cases) {
        SCOPED_TRACE(isVertical ? "vertical" : "horizontal");
        MakeList(isVertical, isVertical ? 7 : 5, 10);
        list->movementType = engine::ScrollRect::MovementType::Elastic;
        Fling(3000 * forward);
        const int window = isVertical ? 7 : 5;
        Indices expected;
        for (int i = window; i < 10; ++i) expected.push_back(i);
        EXPECT_EQ(handed, expected);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(list->firstIndex, 10 - window);
        EXPECT_EQ(list->lastIndex, 10);
        // The end of the list is the end of the content: the view springs back to it.
        Fling(2000 * forward);
        EXPECT_EQ(handed, expected);

        handed.clear();
        Fling(-3000 * forward);
        expected.clear();
        for (int i = 9 - window; i >= 0; --i) expected.push_back(i);
        EXPECT_EQ(handed, expected);
        EXPECT_EQ(list->firstIndex, 0);
        EXPECT_EQ(list->lastIndex, window);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(InfiniteScrollRectTest, AListWithoutEndsRunsOnPastBothEnds) {
    MakeList(false, 5, -1);
    Fling(-3000);
    ASSERT_GT(handed.size(), 5u);
    for (size_t i = 0; i < handed.size(); ++i) EXPECT_EQ(handed[i], static_cast<int>(5 + i));
    const int first = list->firstIndex;
    handed.clear();
    Fling(6000);
    EXPECT_LT(list->firstIndex, 0);
    EXPECT_EQ(handed.front(), first - 1);
    EXPECT_EQ(list->lastIndex - list->firstIndex, 5);
    EXPECT_EQ(ends, 0);
}

// The vertical entry tests scale the view's edges by 1.5: with the view from -400 to 0 the end
// side moves once the content's bottom rises above -600, the start side once its top falls
// below 0.
TEST_F(InfiniteScrollRectTest, VerticalEntryTestsScaleTheViewEdges) {
    struct Case {
        float drag;  // upward, in one move
        Indices handed;
    };
    const Case cases[] = {{99, {}}, {100, {}}, {101, {7}}, {-1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        MakeList(true, 7, 20);
        const Vector2 from = Grab(c.drag);
        Pull(from, c.drag, 1);
        EXPECT_EQ(handed, c.handed);
        Lift();
    }
}

TEST_F(InfiniteScrollRectTest, ANormalisedPositionRunsAPassAndResetGoesBackAlongTheScrollAxis) {
    MakeList(false, 5, 10);
    list->SetHorizontalNormalizedPosition(1.2f);
    EXPECT_EQ(handed, (Indices{5}));
    list->ResetPosition();
    EXPECT_EQ(content->anchoredPosition().x, 0);
    // Too few children for the window: no pass.
    MakeList(false, 5, 10);
    list->SetViewCount(6);
    list->SetHorizontalNormalizedPosition(1.5f);
    EXPECT_TRUE(handed.empty());
    list->Resize(30);
    EXPECT_EQ(list->totalCount(), 30);
}

} // namespace
} // namespace ui_test
