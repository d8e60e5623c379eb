#include "engine/core/Screen.h"
#include "ui/scroll/InfiniteScrollSnap.h"
#include "ui/scroll/tests/ScrollViewFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ui_test {
namespace {

using engine::Ref;
using engine::Vector2;
using Pages = std::vector<int>;

// Pages of 400 side by side in a 400-wide view on a screen 1000 pixels wide.
class InfiniteScrollSnapTest : public ScrollViewFixture {
protected:
    Ref<engine::ScrollRect> pager;
    Ref<InfiniteScrollSnap> snap;
    Pages reported;

    void SetUp() override {
        ScrollViewFixture::SetUp();
        engine::Screen::SetResolution(1000, 720, false);
        engine::Engine::Frame();
    }

    void MakePager(int pages, int startPage = 0) {
        if (pager) engine::Object::DestroyImmediate(pager->gameObject());
        reported.clear();
        pager = MakeView<engine::ScrollRect>(false, Vector2(400, 300), std::max(pages, 1), 400);
        if (pages == 0) engine::Object::DestroyImmediate(content->gameObject()->Child(0));
        pager->movementType = engine::ScrollRect::MovementType::Elastic;
        engine::Engine::Frame();
        snap = pager->gameObject()->AddComponent<InfiniteScrollSnap>();
        snap->OnCompleteEvent.emplace();
        *snap->OnCompleteEvent + OnPageChangedEvent::Listener([this](int page) { reported.push_back(page); });
        snap->InitScroll(startPage);
        reported.clear();
    }

    // `events` drag events: the first carries the finger past the drag threshold (31 pixels),
    // the rest share what is left of `pixels`; then the finger lifts and the move settles.
    void Swipe(float pixels, int events) {
        const float sign = pixels < 0 ? -1.0f : 1.0f;
        const Vector2 from = Centre();
        engine::InputSim::TouchBegin(0, from);
        engine::Engine::Frame();
        float at = 31 * sign;
        engine::InputSim::TouchMove(0, from + Vector2(at, 0));
        engine::Engine::Frame();
        for (int e = 1; e < events; ++e) {
            at += (pixels - 31 * sign) / static_cast<float>(events - 1);
            engine::InputSim::TouchMove(0, from + Vector2(at, 0));
            engine::Engine::Frame();
        }
        Lift();
        engine::Engine::RunUntil([this] { return !snap->isScrolling; }, 600);
    }
    float Position() const { return pager->horizontalNormalizedPosition(); }
};

TEST_F(InfiniteScrollSnapTest, RelativePagesWrapIntoThePageRange) {
    MakePager(5);
    EXPECT_FLOAT_EQ(snap->step, 0.25f);
    const std::pair<int, int> cases[] = {{-1, 4}, {-5, 0}, {-6, 4}, {0, 0}, {3, 3}, {5, 0}, {7, 2}};
    for (const auto& [page, relative] : cases) EXPECT_EQ(snap->GetRelativePage(page), relative) << page;
}

// A quick swipe is more than 5 % and less than 40 % of the screen's width within 0.15 s; any
// other release goes to the nearest page.
TEST_F(InfiniteScrollSnapTest, AQuickSwipeTurnsOnePageAndAnyOtherReleaseTakesTheNearest) {
    struct Case {
        const char* what;
        int startPage;
        float pixels;
        int events;  // a frame each
        int page;
    };
    const Case cases[] = {
        {"-80 px in 0.1 s", 0, -80, 6, 1},
        {"-80 px in 0.2 s", 0, -80, 12, 0},
        {"-450 px in 0.1 s", 0, -450, 6, 1},
        {"-40 px in 0.1 s", 0, -40, 6, 0},
        {"+80 px in 0.1 s from page 2", 2, 80, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakePager(5, c.startPage);
        Swipe(c.pixels, c.events);
        EXPECT_EQ(reported, (Pages{c.page}));
        EXPECT_EQ(snap->GetRelativePage(), c.page);
        EXPECT_NEAR(Position(), 0.25f * static_cast<float>(c.page), 0.002f);
        EXPECT_EQ(snap->accumulatedSwipe, 0);
        EXPECT_EQ(snap->accumulatedSwipeTime, 0);
    }
}

TEST_F(InfiniteScrollSnapTest, ASlowDragPastAPageEasesBackOntoIt) {
    MakePager(5, 2);
    EXPECT_FLOAT_EQ(Position(), 0.5f);
    // 160 units of content travel (0.1 of the hidden 1600) after the threshold's 31 pixels.
    Swipe(-(160 * Scale() + 31), 20);
    EXPECT_EQ(snap->currentPage, 2);
    EXPECT_EQ(reported, (Pages{2}));
    // Eased to within the threshold, not snapped onto the page.
    EXPECT_GT(Position(), 0.5f);
    EXPECT_LE(Position(), 0.502f);
}

TEST_F(InfiniteScrollSnapTest, MovesAreRefusedWhileOneRunsAndABeginDragStopsIt) {
    MakePager(5);
    snap->MoveRight();
    EXPECT_TRUE(snap->isScrolling);
    EXPECT_EQ(snap->currentPage, 1);
    snap->MoveRight();
    EXPECT_EQ(snap->currentPage, 1);
    engine::Engine::RunUntil([this] { return !snap->isScrolling; }, 600);
    EXPECT_EQ(reported, (Pages{1}));
    snap->MoveLeft();
    engine::InputSim::TouchBegin(0, Centre());
    engine::Engine::Frame();
    engine::InputSim::TouchMove(0, Centre() + Vector2(40, 0));
    engine::Engine::Frame();
    EXPECT_FALSE(snap->isScrolling);
    engine::Engine::RunFrames(30);
    EXPECT_EQ(reported, (Pages{1}));
    Lift();
}

// With fewer than two pages there is no distance between pages: nothing turns, nothing divides.
TEST_F(InfiniteScrollSnapTest, FewerThanTwoPagesStayPut) {
    for (int pages : {0, 1}) {
        SCOPED_TRACE(pages);
        MakePager(pages);
        EXPECT_EQ(snap->totalPages, pages);
        EXPECT_EQ(snap->step, 0);
        snap->MoveRight();
        EXPECT_FALSE(snap->isScrolling);
        EXPECT_EQ(snap->currentPage, 0);
        Swipe(-80, 6);
        Swipe(-300, 20);
        EXPECT_TRUE(reported.empty());
        EXPECT_EQ(snap->currentPage, 0);
        EXPECT_TRUE(std::isfinite(content->anchoredPosition().x));
        snap->InitScroll(3);
        EXPECT_EQ(reported, (Pages{0}));
        EXPECT_TRUE(std::isfinite(content->anchoredPosition().x));
    }
}

} // namespace
} // namespace ui_test
