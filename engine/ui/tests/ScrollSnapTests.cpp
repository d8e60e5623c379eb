/*
 * Steps paged, wrapping and recycling scroll views frame by frame, with simulated touches or
 * direct calls, and checks where the content ends up and what listeners heard. The views come from
 * MakeView, which also sets the shared view and content that the tests read back through At().
 * Snap listeners append lines to a string list, so one comparison can cover both which events came
 * and in what order. Going forward makes the content's x more negative in horizontal views and its
 * y larger in vertical ones.
 */
#include "engine/core/Time.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/VerticalScrollSnap.h"
#include "engine/ui/WrapAroundList.h"
#include "engine/ui/tests/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine::ui_test {
namespace {

using Strings = std::vector<std::string>;

// A ring that turns like a carousel: once the view passes 2.5 pages its first item goes to
// the end and the content shifts back by one item, so nothing moves on the screen.
class TurningRing : public Cloneable<TurningRing, ScrollRect> {
public:
    int turns = 0;

protected:
    void SetContentAnchoredPosition(Vector2 position) override {
        ScrollRect::SetContentAnchoredPosition(position);
        Object* row = content->Owner();
        if (content->anchoredPosition().x >= -1500) return;
        row->ChildRaw(0)->SetAsLastSibling();
        for (int i = 0; i < row->ChildCount(); ++i)
            Ref<RectTransform>::Cast(row->Child(i)->transform())->SetAnchoredPosition(Vector2(600.0f * i, 0));
        // Laying the row out again moved the remaining items 600 left inside the content, so the
        // content goes 600 right. At -1510, P1 stood at 600 - 1510 = -910; afterwards it is at 0 -
        // 910, the same place. The content is set directly, not through this override, which would
        // run the check again.
        content->SetAnchoredPosition(content->anchoredPosition() + Vector2(600, 0));
        contentStartPosition_ += Vector2(600, 0);
        ++turns;
        UpdateBounds();
    }
};

class PagingSnapTest : public ScrollFixture {
protected:
    Ref<HorizontalScrollSnap> snap;
    Strings said;

    // Five pages of 600 side by side in a 600-wide view.
    template <class View = ScrollRect>
    void MakePager(int startingPage = 0) {
        MakeView<View>(false, 3000);
        for (int i = 0; i < 5; ++i) {
            Ref<Object> page = MakeRect("P" + std::to_string(i), content->gameObject(), Vector2(), Vector2());
            auto rect = RectOf(page);
            // Anchored to the content's left edge with a left pivot, so a page's x is its left
            // side and page i fills the view when the content stands at -600 * i. The height
            // follows the content.
            rect->SetAnchorMin(Vector2(0, 0));
            rect->SetAnchorMax(Vector2(0, 1));
            rect->SetPivot(Vector2(0, 0.5f));
            rect->SetSizeDelta(Vector2(600, 0));
            rect->SetAnchoredPosition(Vector2(600.0f * i, 0));
            page->AddComponent<Image>();
        }
        snap = view->gameObject()->AddComponent<HorizontalScrollSnap>();
        snap->startingPage = startingPage;
        snap->onPageChangeStart.AddListener([this](int p) { said.push_back("start:" + std::to_string(p)); });
        snap->onPageChanging.AddListener([this](int p) { said.push_back("changing:" + std::to_string(p)); });
        snap->onPageChanged.AddListener([this](int p) { said.push_back("changed:" + std::to_string(p)); });
        snap->onStart = [this] { said.push_back("onStart@" + std::to_string(static_cast<int>(At().x))); };
    }

    // The finger passes the drag threshold, then moves `pixels` left over `frames` frames.
    void Swipe(float pixels, int frames) {
        const Vector2 from = Screen();
        Press(from);
        // These 10 pixels begin the drag and do not count towards `pixels`.
        Move(from - Vector2(10, 0));
        for (int f = 1; f <= frames; ++f) Move(from - Vector2(10 + pixels * static_cast<float>(f) / frames, 0));
        Lift();
    }

    int Count(const std::string& line) const { return static_cast<int>(std::count(said.begin(), said.end(), line)); }
    void Settle() { Engine::RunUntil([this] { return !snap->IsMoving(); }, 600); }
};

// onStart reads the position itself, so its line proves the content already stood at 2 * -600 when
// it was called. Taking the starting page is not a move: no start, changing or changed line
// appears.
TEST_F(PagingSnapTest, StandsOnItsStartingPageAtStartThenCallsOnStart) {
    MakePager(2);
    Engine::Frame();
    EXPECT_EQ(At().x, -1200);
    EXPECT_EQ(said, (Strings{"onStart@-1200"}));
    EXPECT_EQ(snap->CurrentPage(), 2);
    Engine::RunFrames(10);
    EXPECT_EQ(said.size(), 1u);
}

TEST_F(PagingSnapTest, AQuickSwipeTurnsOnePageElseTheNearestPageIsTaken) {
    struct Case {
        const char* what;
        float pixels;  // leftward, after the drag began
        int frames;    // of moves; the release comes one frame later
        int page;
    };
    // A tenth of a page is 60 and must be exceeded, so 61 turns and 60 does not. 16 moves and the
    // release fit in 0.3 s, 18 do not, and then the half page of 300 decides: 290 falls back and
    // 310 goes on.
    const Case cases[] = {
        {"just over 10 % within 0.3 s", 61, 16, 1},
        {"exactly 10 %", 60, 16, 0},
        {"over 10 % but too slow", 61, 18, 0},
        {"slow and short of half a page", 290, 18, 0},
        {"slow and past half a page", 310, 18, 1},
        {"quick back past the first page stops at the end", -61, 4, 0},
    };
    for (const Case& c : cases) {
        said.clear();
        MakePager();
        Engine::Frame();
        said.clear();
        Swipe(c.pixels, c.frames);
        Settle();
        EXPECT_EQ(At().x, -600.0f * c.page) << c.what;
        EXPECT_EQ(Count("changed:" + std::to_string(c.page)), 1) << c.what;
        // Falling back to page 0 counts as a move too: it still gives one start and one changed
        // line.
        EXPECT_EQ(Count("start:" + std::to_string(c.page)), 1) << c.what;
        EXPECT_EQ(view->velocity(), Vector2::zero) << c.what;
        Object::DestroyImmediate(view->gameObject());
    }
}

TEST_F(PagingSnapTest, AMoveApproachesFrameByFrameAndReportsInOrder) {
    MakePager();
    Engine::Frame();
    said.clear();
    snap->ChangePage(2);
    EXPECT_EQ(snap->startingPage, 2);
    EXPECT_EQ(snap->CurrentPage(), 2);
    const float dt = Time::UnscaledDeltaTime();
    float x = 0;
    Strings expected{"start:2"};
    while (x != -1200) {
        Engine::Frame();
        // The snap's motion is replayed here: a frame covers 10 * dt of what remains, and the cap
        // at 1 keeps a long frame from passing the target.
        float next = x + (-1200 - x) * std::min(1.0f, 10 * dt);
        // Covering a share of the rest gives no sure arrival, so the last half pixel is jumped.
        // The loop's exact comparison with -1200 relies on this.
        if (std::fabs(-1200 - next) <= 0.5f) next = -1200;
        x = next;
        ASSERT_NEAR(At().x, x, 1e-3f);
        // The nearest page at the new position is reported: 250 along is still page 0, 350 is page
        // 1.
        expected.push_back("changing:" + std::to_string(static_cast<int>(std::lround(-x / 600))));
    }
    expected.push_back("changed:2");
    EXPECT_EQ(said, expected);
    said.clear();
    Engine::RunFrames(5);
    EXPECT_TRUE(said.empty());
}

TEST_F(PagingSnapTest, PageCallsOutsideThePagesDoNothingAndResetStandsAtOnce) {
    MakePager(4);
    Engine::Frame();
    said.clear();
    snap->ChangePage(5);
    snap->ChangePage(-1);
    snap->NextPage();  // at the last page
    Engine::RunFrames(3);
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(At().x, -2400);
    snap->PreviousPage();
    Settle();
    EXPECT_EQ(At().x, -1800);
    snap->ChangePage(0);
    Settle();
    said.clear();
    snap->PreviousPage();  // at the first page
    Engine::Frame();
    EXPECT_TRUE(said.empty());
    snap->NextPage();
    Engine::RunFrames(3);
    // Set after NextPage, because a page change writes startingPage too. Reset then cuts off the
    // move three frames in and stands at 3 * -600 = -1800; the frames after it show that the old
    // move does not resume.
    snap->startingPage = 3;
    snap->Reset();
    EXPECT_EQ(At().x, -1800);
    EXPECT_FALSE(snap->IsMoving());
    said.clear();
    Engine::RunFrames(5);
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(At().x, -1800);
}

TEST_F(PagingSnapTest, TheDragBlockIgnoresDragsAndTheViewNeverCoasts) {
    MakePager(1);
    Engine::Frame();
    said.clear();
    snap->dragBlock = true;
    Swipe(100, 4);
    const float left = At().x;
    EXPECT_LT(left, -650);
    Engine::RunFrames(30);
    EXPECT_EQ(At().x, left);
    EXPECT_TRUE(said.empty());
    snap->dragBlock = false;
    // Starts near -700 and ends near -800, where page 1 is still the nearest. Page 2 is reached by
    // the quick swipe rule, as 100 is over a tenth of a page.
    Swipe(100, 4);
    Settle();
    EXPECT_EQ(Count("changed:2"), 1);
    EXPECT_GT(Count("changing:1"), 0) << "page-changing every frame of the drag";
}

TEST_F(PagingSnapTest, AMoveOverAShiftingRingEndsOnTheItemItWasGoingTo) {
    MakePager<TurningRing>();
    Engine::Frame();
    said.clear();
    // Aims at -1800 at first. Passing -1500 turns the ring, P3 becomes child 2, and the target has
    // to shift to -1200 along with the content, or the move would run on to another item.
    snap->ChangePage(3);  // item P3
    Settle();
    auto ring = Ref<TurningRing>::Cast(Ref<Component>(view.Get()));
    EXPECT_EQ(ring->turns, 1);
    // The ring turned once: P3 is the third child now, and stands in the view.
    EXPECT_EQ(At().x, -1200);
    Rect shown;
    ASSERT_TRUE(RectUtil::ScreenRect(UiProbe::Find("View/Content/P3"), shown));
    EXPECT_EQ(shown.x, 900);
    EXPECT_EQ(said.back(), "changed:2");
    EXPECT_EQ(Count("changed:2"), 1);
}

// Vertical screens -------------------------------------------------------------------------

class VerticalSnapTest : public ScrollFixture {
protected:
    Ref<VerticalScrollSnap> snap;
    Strings said;

    // Four screens 100 high under 100 of padding at each end, in a view 300 high.
    void MakeScreens(int startingScreen) {
        // Row i has its centre 150 + 100 * i below the content's top and the view's centre is 150
        // down, so screen i is centred at y = 100 * i. The padding lets the first and last rows
        // reach the centre.
        MakeView(true, 600, Vector2(600, 300));
        for (int i = 0; i < 4; ++i) {
            Ref<Object> row = MakeRect("S" + std::to_string(i), content->gameObject(), Vector2(), Vector2());
            auto rect = RectOf(row);
            rect->SetAnchorMin(Vector2(0, 1));
            rect->SetAnchorMax(Vector2(1, 1));
            rect->SetPivot(Vector2(0.5f, 1));
            rect->SetSizeDelta(Vector2(0, 100));
            rect->SetAnchoredPosition(Vector2(0, -100.0f - 100 * i));
            row->AddComponent<Image>();
        }
        snap = view->gameObject()->AddComponent<VerticalScrollSnap>();
        snap->startingScreen = startingScreen;
        snap->onSelectionPageChanged.AddListener([this](int p) { said.push_back("selected:" + std::to_string(p)); });
        snap->onPageChangeStart.AddListener([this](int p) { said.push_back("start:" + std::to_string(p)); });
    }
    void Settle() { Engine::RunUntil([this] { return !snap->IsMoving(); }, 600); }
};

TEST_F(VerticalSnapTest, ScreensCentreTheirChildAndReportOnArrival) {
    MakeScreens(2);
    snap->Init();
    EXPECT_EQ(At().y, 200);
    EXPECT_TRUE(said.empty());
    snap->GoToScreen(1);
    Settle();
    EXPECT_EQ(At().y, 100);
    EXPECT_EQ(said, (Strings{"start:1", "selected:1"}));
    said.clear();
    snap->GoToScreen(4);
    snap->GoToScreen(-1);
    Engine::RunFrames(3);
    EXPECT_TRUE(said.empty());
    // A short quick swipe up turns to the next screen.
    Press(Screen());
    Move(Screen(Vector2(0, 10)));
    // The first 10 pixels begin the drag, leaving 12. That is far from half a screen, so the turn
    // comes from the quick swipe, not from the nearest screen.
    Move(Screen(Vector2(0, 22)));
    Lift();
    Settle();
    EXPECT_EQ(said.back(), "selected:2");
    EXPECT_EQ(At().y, 200);
    // Moved off its screen, UpdateLayout stands on the nearest one again at once.
    content->SetAnchoredPosition(Vector2(0, 130));
    snap->UpdateLayout();
    EXPECT_EQ(At().y, 100);
}

TEST_F(VerticalSnapTest, RemoveAllChildrenHandsThemBackAlive) {
    MakeScreens(0);
    snap->Init();
    // The rows come back in child order, detached but not destroyed. The page count falls to 0, so
    // GoToScreen(0) finds no page.
    std::vector<Ref<Object>> removed = snap->RemoveAllChildren();
    ASSERT_EQ(removed.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(removed[static_cast<size_t>(i)]);
        EXPECT_EQ(removed[static_cast<size_t>(i)]->Name(), "S" + std::to_string(i));
        EXPECT_FALSE(removed[static_cast<size_t>(i)]->Parent());
    }
    EXPECT_EQ(content->gameObject()->ChildCount(), 0);
    EXPECT_EQ(snap->PageCount(), 0);
    snap->GoToScreen(0);
    Engine::RunFrames(3);
    EXPECT_TRUE(said.empty());
}

// Wrap-around list --------------------------------------------------------------------------

TEST_F(ScrollFixture, WrapAroundListMovesAChildMoreThanHalfTheRowAwayToTheOtherEnd) {
    struct Case {
        const char* what;
        bool init;
        float contentX;
        float firstX;  // the first child's position after a frame
    };
    // The row is 5 * 200 = 1000 long and the view's centre is 300 from its left. At -300 the first
    // child's centre is at 100 - 300 = -200, exactly 500 away, and stays. At -350 it is 550 away
    // and moves by a whole row, from 0 to 1000.
    const Case cases[] = {
        {"half the row away stays", true, -300, 0},
        {"more than half moves to the far end", true, -350, 1000},
        {"nothing wraps before Init", false, -350, 0},
        {"the other side moves to the near end", true, 450, 0},
    };
    for (const Case& c : cases) {
        // At 450 the content is past its left edge; a view that holds its content to the bounds
        // would pull it back.
        MakeView(false, 1000)->movementType = ScrollRect::MovementType::Unrestricted;
        for (int i = 0; i < 5; ++i) {
            Ref<Object> item = MakeRect("I" + std::to_string(i), content->gameObject(), Vector2(), Vector2());
            auto rect = RectOf(item);
            rect->SetAnchorMin(Vector2(0, 0));
            rect->SetAnchorMax(Vector2(0, 1));
            rect->SetPivot(Vector2(0, 0.5f));
            rect->SetSizeDelta(Vector2(200, 0));
            rect->SetAnchoredPosition(Vector2(200.0f * i, 0));
        }
        Ref<WrapAroundList> wrap = view->gameObject()->AddComponent<WrapAroundList>();
        if (c.init) wrap->Init();
        EXPECT_EQ(wrap->RowLength(), c.init ? 1000 : 0) << c.what;
        content->SetAnchoredPosition(Vector2(c.contentX, 0));
        Engine::Frame();
        // Wrapping changes a child's position but not its place among its siblings, so the first
        // child is still Child(0) at x = 1000.
        auto first = RectOf(content->gameObject()->Child(0));
        auto last = RectOf(content->gameObject()->Child(4));
        EXPECT_EQ(first->anchoredPosition().x, c.firstX) << c.what;
        // At 450 the last child's centre is 550 right of the view's: it goes before the first.
        EXPECT_EQ(last->anchoredPosition().x, c.contentX > 0 ? -200 : 800) << c.what;
        Object::DestroyImmediate(view->gameObject());
    }
}

// Recycling list view ---------------------------------------------------------------------

class RecyclingListTest : public ScrollFixture {
protected:
    Ref<RecyclingListView> list;
    int made = 0;
    int calls = 0;
    std::map<const Object*, int> shown;

    void MakeList(float rowSize = 50, float spacing = 0) {
        list = MakeView<RecyclingListView>(true, 0);
        list->rowSize = rowSize;
        list->spacing = spacing;
        // An empty `reuse` asks for a new row, otherwise the given one is bound again. `made`
        // counts objects and `calls` counts bindings, which is how the tests tell recycling from
        // creating.
        list->rowBuilder = [this](int index, const Ref<Object>& reuse) {
            ++calls;
            Ref<Object> row = reuse;
            if (!row) {
                ++made;
                row = Object::CreateUI("Row");
                row->AddComponent<Image>();
            }
            shown[row.Get()] = index;
            return row;
        };
    }
    // The screen rect of the row bound to an index.
    Rect RowRect(int index) const {
        Rect r;
        EXPECT_TRUE(RectUtil::ScreenRect(list->VisibleRow(index), r)) << index;
        return r;
    }
};

TEST_F(RecyclingListTest, OnlyRowsMeetingTheViewAndOneEachSideExist) {
    MakeList();
    list->SetCount(10000);
    EXPECT_EQ(content->Height(), 500000);
    // Rows 0 to 7 fill the 400-high view; row 8 waits below it.
    EXPECT_EQ(list->RowsAlive(), 9);
    // Two more wait hidden: between two rows the view meets nine.
    EXPECT_EQ(made, 11);
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(list->VisibleRow(i)) << i;
        EXPECT_EQ(shown[list->VisibleRow(i).Get()], i);
        EXPECT_EQ(RowRect(i).YMax(), 740.0f - 50 * i);
    }
    EXPECT_FALSE(list->VisibleRow(9));
    list->ScrollTo(500);
    EXPECT_EQ(At().y, 25000);
    EXPECT_EQ(RowRect(500).YMax(), 740);
    // Rows 500 to 507 fill the view, with 499 waiting above and 508 below. At the top there was no
    // row above, hence nine.
    EXPECT_EQ(list->RowsAlive(), 10);
    EXPECT_EQ(made, 11);
    EXPECT_TRUE(list->VisibleRow(499));
    EXPECT_FALSE(list->VisibleRow(498));
}

TEST_F(RecyclingListTest, AFlingEndToEndReusesTheRowsOfTheFirstView) {
    MakeList();
    list->SetCount(10000);
    Engine::Frame();
    const int firstView = made;
    int most = 0;
    // Speed drops to 0.135 of itself in a second, so the coast could cover about 1.1e6 / 2 =
    // 550000, enough for the 499600 to the end.
    list->SetVelocity(Vector2(0, 1.1e6f));
    for (int frame = 0; frame < 900 && (frame < 5 || list->velocity() != Vector2::zero); ++frame) {
        calls = 0;
        Engine::Frame();
        most = std::max(most, list->RowsAlive());
        // A frame can jump by far more than a view, yet it may bind no more than the 11 rows that
        // can be alive at once.
        ASSERT_LE(calls, 11) << "frame " << frame;
    }
    EXPECT_EQ(made, firstView);
    // Nine rows meet a 400 view of 50-high rows when it stands between two rows.
    EXPECT_EQ(most, 11);
    // Floats at half a million are 1/32 apart.
    EXPECT_NEAR(At().y, 500000 - 400, 0.05f);
    ASSERT_TRUE(list->VisibleRow(9999));
    EXPECT_NEAR(RowRect(9999).YMin(), 340, 0.05f);
    EXPECT_EQ(shown[list->VisibleRow(9999).Get()], 9999);
    // Every row object still lives under the content.
    for (const auto& [row, index] : shown) EXPECT_EQ(row->ParentRaw(), content->Owner());
}

TEST_F(RecyclingListTest, ScrollToPutsTheRowOnTopClampedToTheRows) {
    struct Case {
        int index;
        float y;
        int top;  // the row at the view's top
    };
    const Case cases[] = {{0, 0, 0}, {-5, 0, 0}, {123, 6150, 123}, {9999, 499600, 9992}, {20000, 499600, 9992}};
    MakeList(40, 10);
    list->SetCount(10000);
    EXPECT_EQ(content->Height(), 10000 * 40 + 9999 * 10);
    for (const Case& c : cases) {
        list->ScrollTo(c.index);
        // 499600 in the table marks the clamped cases; the position checked for them is 499990 -
        // 400 = 499590. Row 9992 starts at 9992 * 50 = 499600, 10 below the view's top, so its
        // edge is not compared with 740.
        EXPECT_EQ(At().y, c.y == 499600 ? 499990 - 400 : c.y) << c.index;
        if (c.y != 499600) {
            EXPECT_EQ(RowRect(c.top).YMax(), 740) << c.index;
        }
        EXPECT_TRUE(list->VisibleRow(std::clamp(c.index, 0, 9999))) << c.index;
    }
}

TEST_F(RecyclingListTest, ClearKeepsTheRowsForTheNextCount) {
    MakeList();
    list->SetCount(100);
    std::vector<Ref<Object>> rows;
    for (int i = 0; i < list->RowsAlive(); ++i) rows.push_back(list->VisibleRow(i));
    list->Clear();
    EXPECT_EQ(list->RowsAlive(), 0);
    EXPECT_EQ(list->Count(), 0);
    for (const Ref<Object>& row : rows) {
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->ActiveSelf());
    }
    const int before = made;
    list->SetCount(3);
    EXPECT_EQ(made, before);
    EXPECT_EQ(list->RowsAlive(), 3);
    Log::Clear();
    // A refused count empties the list; it does not keep the 3 from before.
    list->SetCount(-1);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(LogContains("row count -1 refused"));
}

} // namespace
} // namespace engine::ui_test
