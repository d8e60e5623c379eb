/*
 * Checks a list widget that fills a scroll view with pooled clones of a row template, and the
 * snap, arrow and navigation widgets beside it. MakeList builds the view and the list, Fill adds
 * named rows and sizes the content to them, and MakeRows adds a centre marker, a snap and an arrow
 * widget. Expected positions follow from row length, row count and view length, so tests drag or
 * place the content and compare with that arithmetic. Tests that build a new view for each case
 * destroy the old objects before the next round.
 */
#include "engine/core/Screen.h"
#include "ui/color/UILabel.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/scroll/tests/ScrollViewFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::Ref;
using engine::Vector2;

// A scroll view 600 long on a 1280 x 720 screen (one view unit a pixel) whose content the list
// widget fills from a row template 200 wide (or 100 high).
class UnitScrollRectUITest : public ScrollViewFixture {
protected:
    Ref<engine::ScrollRect> view;
    Ref<Unit::UnitScrollRectUI> list;
    Ref<engine::Object> row;

    void SetUp() override {
        ScrollViewFixture::SetUp();
        engine::Screen::SetResolution(1280, 720, false);
        engine::Engine::Frame();
    }

    // Leaves an empty list over content of length zero. Without a template, itemTemplate stays
    // unset, which the missing template test relies on.
    void MakeList(bool isVertical, bool withTemplate = true) {
        view = MakeView<engine::ScrollRect>(isVertical, isVertical ? Vector2(300, 600) : Vector2(600, 300), 1, 0);
        engine::Object::DestroyImmediate(content->gameObject()->Child(0));
        Ref<engine::Object> holder = engine::Object::CreateUI("List");
        holder->SetParent(MainUI::Layer(100), false);
        list = holder->AddComponent<Unit::UnitScrollRectUI>();
        list->ScrollRectObject(view);
        if (withTemplate) {
            row = engine::Object::CreateUI("Row");
            row->SetParent(holder, false);
            RectOf(row)->SetSizeDelta(isVertical ? Vector2(300, 100) : Vector2(200, 300));
            row->AddComponent<engine::Image>();
            // The template itself stays hidden under the list's holder; only its clones go into
            // the content.
            row->SetActive(false);
            list->itemTemplate = row;
        }
    }
    // Fills `rows` items named R0, R1, ... and sizes the content to them.
    void Fill(int rows) {
        // Needs a template, since the item AddItem returns is named at once. The names keep the
        // order of adding, so a test can tell which row is left after a removal.
        for (int i = 0; i < rows; ++i) list->AddItem()->SetName("R" + std::to_string(i));
        // Counts only the rows added by this call, so the list should be empty before it. The 100
        // and 200 must match the template's size in MakeList: five rows sideways make 1000.
        content->SetSizeDelta(vertical ? Vector2(0, 100.0f * static_cast<float>(rows))
                                       : Vector2(200.0f * static_cast<float>(rows), 0));
        // The layout group places the new rows during this frame; positions read earlier would be
        // stale.
        engine::Engine::Frame();
    }
    // Clones made so far: those in the list plus those waiting in the pool.
    int Made() const {
        // Without a pool, or before it has a root, only the items in the content are counted.
        const Ref<ObjectPool> pool = list->goPool();
        return content->gameObject()->ChildCount() + (pool && pool->goRoot ? pool->goRoot->ChildCount() : 0);
    }
    void SetX(float x) { content->SetAnchoredPosition(Vector2(x, content->anchoredPosition().y)); }
};

TEST_F(UnitScrollRectUITest, PoolStartsWithTenAndGrowsByFive) {
    struct Case {
        int adds, made;
    } cases[] = {{1, 10}, {10, 10}, {11, 15}, {12, 15}, {16, 20}, {40, 40}};
    // Ten are made at the first item and five more each time the pool runs dry: 11 items need 10 +
    // 5 = 15, 16 need 20, and 40 need 10 + 6 * 5 = 40.
    for (const Case& c : cases) {
        MakeList(false);
        Fill(c.adds);
        EXPECT_EQ(Made(), c.made) << c.adds;
        EXPECT_EQ(list->count(), c.adds) << c.adds;
        list->RemoveAll();
        EXPECT_EQ(list->count(), 0) << c.adds;
        EXPECT_EQ(content->gameObject()->ChildCount(), 0) << c.adds;
        // Made adds both places, so an unchanged sum with an empty content means that every clone
        // went back to the pool.
        EXPECT_EQ(Made(), c.made) << "every item back in the pool, none destroyed: " << c.adds;
        engine::Object::DestroyImmediate(view->gameObject());
        engine::Object::DestroyImmediate(list->gameObject());
    }
}

TEST_F(UnitScrollRectUITest, RemovedItemClosesTheGapAndReturnsToThePool) {
    MakeList(false);
    Fill(5);
    list->RemoveItem(1);
    // R1 is gone, so R2, R3 and R4 move down to 1, 2 and 3, and index 4 no longer finds anything.
    EXPECT_EQ(list->FindItem(2)->Name(), "R3");
    EXPECT_EQ(list->FindItem(3)->Name(), "R4");
    EXPECT_FALSE(list->FindItem(4));
    EXPECT_FALSE(list->FindItem(-1));
    EXPECT_EQ(list->count(), 4);
    // An index past the end is ignored.
    list->RemoveItem(9);
    EXPECT_EQ(list->count(), 4);
    // The next item taken is a reused one: nothing new is made.
    list->AddItem();
    EXPECT_EQ(Made(), 10);
    // Removal by component takes R0 out; R2, which had moved to index 1, now comes first. The
    // count goes from 5 with the reused item back to 4.
    list->RemoveItem<engine::Image>(list->FindItem<engine::Image>(0));
    EXPECT_EQ(list->FindItem(0)->Name(), "R2");
    EXPECT_EQ(list->count(), 4);
}

TEST_F(UnitScrollRectUITest, MissingTemplateLogsAndLeavesTheListAlone) {
    MakeList(false, false);
    list->Init();
    EXPECT_FALSE(list->AddItem());
    EXPECT_FALSE(list->isValid());
    // At least one line, not exactly one, because both Init and AddItem may log it.
    EXPECT_GE(CountLog("[SCROLLRECT] Not Found ItemUI !!!!!!"), 1);
    list->RemoveAll();
    list->RemoveItem(0);
    EXPECT_EQ(list->count(), 0);
    // An empty list is at neither end, although its content rests at 0.
    EXPECT_FALSE(list->IsStartPosition());
    EXPECT_FALSE(list->IsEndPosition());
}

TEST_F(UnitScrollRectUITest, StartAndEndAllowHalfAnItemSideways) {
    MakeList(false);
    Fill(5);  // 1000 wide in a view of 600
    struct Case {
        float x;
        bool start, end;
    } cases[] = {{0, true, false}, {-100, true, false}, {-100.5f, false, false}, {-299, false, false},
                 {-300, false, true}, {-400, false, true}};
    // The content can travel 1000 - 600 = 400 and half a row is 100. The start therefore holds
    // down to -100 and ends at -100.5, while the end begins at -(400 - 100) = -300 and not yet at
    // -299.
    for (const Case& c : cases) {
        SetX(c.x);
        EXPECT_EQ(list->IsStartPosition(), c.start) << c.x;
        EXPECT_EQ(list->IsEndPosition(), c.end) << c.x;
    }
    list->ResetPosition();
    EXPECT_EQ(content->anchoredPosition().x, 0);
}

TEST_F(UnitScrollRectUITest, VerticalEndIsTheBottomReached) {
    MakeList(true);
    Fill(10);  // 1000 high in a view of 600
    struct Case {
        float y;
        bool end;
    } cases[] = {{0, false}, {399, false}, {400, true}, {500, true}};
    // Vertically the end has no allowance of half a row: it needs the full 1000 - 600 = 400, and
    // 399 is not enough. The start is reported at none of these positions, not even at 0.
    for (const Case& c : cases) {
        content->SetAnchoredPosition(Vector2(0, c.y));
        EXPECT_EQ(list->IsEndPosition(), c.end) << c.y;
        EXPECT_FALSE(list->IsStartPosition()) << c.y;
    }
    list->ResetPosition();
    EXPECT_EQ(content->anchoredPosition().y, 0);
}

// Forty rows under a centring snap and an arrow widget; the centre marker stands at the view's
// left edge, where the content's origin is at rest.
class PlayerRowListTest : public UnitScrollRectUITest {
protected:
    Ref<Unit::UnitScrollSnap> snap;
    Ref<Unit::UnitScrollArrowUI> arrows;
    Ref<engine::Object> before, after;
    std::vector<int> centring, centred;

    // markerX moves the marker right from the view's left edge: 0 keeps it on the edge, 500 puts
    // it over the middle of five rows.
    void MakeRows(bool isVertical, int rows, float markerX = 0) {
        MakeList(isVertical);
        Fill(rows);
        Ref<engine::Object> marker = engine::Object::CreateUI("Centre");
        marker->SetParent(view->gameObject(), false);
        RectOf(marker)->SetAnchorMin(Vector2(0, 0.5f));
        RectOf(marker)->SetAnchorMax(Vector2(0, 0.5f));
        RectOf(marker)->SetAnchoredPosition(Vector2(markerX, 0));
        snap = view->gameObject()->AddComponent<Unit::UnitScrollSnap>();
        snap->centerObject = RectOf(marker);
        snap->onCentering.AddListener([this](int i) { centring.push_back(i); });
        snap->onCenter.AddListener([this](int i) { centred.push_back(i); });
        // Init may report a centre of its own, so both vectors are cleared after it and a test
        // sees only later movement.
        snap->Init();
        centring.clear();
        centred.clear();
        Ref<engine::Object> holder = engine::Object::CreateUI("Arrows");
        holder->SetParent(MainUI::Layer(100), false);
        before = engine::Object::CreateUI("More Before");
        before->SetParent(holder, false);
        after = engine::Object::CreateUI("More After");
        after->SetParent(holder, false);
        arrows = holder->AddComponent<Unit::UnitScrollArrowUI>();
        arrows->targetScroll = view;
        arrows->moreMinObject = before;
        arrows->moreMaxObject = after;
        // The arrow widget is not initialised by hand; these frames let it do so and set its two
        // objects for the first time.
        engine::Engine::RunFrames(3);
    }
    // A row's place inside the content. The marker on the left edge is at 0, so a row is centred
    // when the content's x is minus this value.
    float RowX(int index) const { return RectOf(list->FindItem(index))->anchoredPosition().x; }
};

TEST_F(PlayerRowListTest, FlingCoastsAndSnapsTheNearestRowUnderTheMarker) {
    MakeRows(false, 40);
    // With one pixel to a unit, the finger's path and the content's offsets can be compared
    // directly.
    ASSERT_FLOAT_EQ(Scale(), 1);
    ASSERT_TRUE(arrows->isInit());
    EXPECT_FALSE(before->ActiveSelf());
    EXPECT_TRUE(after->ActiveSelf());

    const Vector2 from = Grab(-1);
    // Ten moves of 60 units each, so the content still has speed when the finger lifts.
    Pull(from, -600, 10);
    Lift();
    const float released = content->anchoredPosition().x;
    ASSERT_TRUE(engine::Engine::RunUntil([this] { return !centred.empty(); }, 900));
    // Extra frames after the first report, so that a second one would show in the count below.
    engine::Engine::RunFrames(5);

    ASSERT_EQ(centred.size(), 1u);
    const int k = centred[0];
    EXPECT_LT(content->anchoredPosition().x, released - 100) << "it coasted on after the finger lifted";
    EXPECT_EQ(snap->centerIndex(), k);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -RowX(k));
    ASSERT_FALSE(centring.empty());
    // Row 0 was the centre at the start, so the rows pass the marker as 1, 2, 3 and so on up to k,
    // with none skipped or repeated.
    for (size_t i = 0; i < centring.size(); ++i) EXPECT_EQ(centring[i], static_cast<int>(i) + 1) << i;
    EXPECT_EQ(centring.back(), k);
    EXPECT_TRUE(before->ActiveSelf());
    EXPECT_TRUE(after->ActiveSelf());
}

TEST_F(PlayerRowListTest, ArrowsShowOnlyWhereMoreLies) {
    struct Case {
        bool isVertical, both;
        float at;
        bool more_before, more_after;
    } cases[] = {
        {false, false, 0, false, true},      {false, false, -100, false, true}, {false, false, -3000, true, true},
        {false, false, -7300, true, false},  {false, false, -7400, true, false}, {false, true, -3000, false, false},
        {true, false, 0, false, true},       {true, false, 1500, true, true},   {true, false, 3350, true, false},
        {true, false, 3349, true, true},     {true, true, 1500, false, false},
    };
    // Sideways the travel is 40 * 200 - 600 = 7400 and half a row is 100: the first arrow is still
    // hidden at -100, the second already at -7300. Vertically it is 40 * 100 - 600 = 3400 with
    // half a row of 50, so the second arrow shows at 3349 and is gone at 3350. A view that scrolls
    // both ways shows neither.
    for (const Case& c : cases) {
        MakeRows(c.isVertical, 40);
        if (c.both) view->horizontal = view->vertical = true;
        content->SetAnchoredPosition(c.isVertical ? Vector2(0, c.at) : Vector2(c.at, 0));
        engine::Engine::RunFrames(3);
        EXPECT_EQ(before->ActiveSelf(), c.more_before) << c.isVertical << " " << c.both << " " << c.at;
        EXPECT_EQ(after->ActiveSelf(), c.more_after) << c.isVertical << " " << c.both << " " << c.at;
        engine::Object::DestroyImmediate(view->gameObject());
        engine::Object::DestroyImmediate(list->gameObject());
        engine::Object::DestroyImmediate(arrows->gameObject());
    }
}

TEST_F(PlayerRowListTest, ArrowInitNamesTheFirstMissingPiece) {
    struct Case {
        bool target, content, rows;
        const char* line;
    } cases[] = {
        {false, true, true, "[ UnitScrollArrowUI ] Please setting target scroll !!"},
        {true, false, true, "[ UnitScrollArrowUI ] Please setting target scroll's content !!"},
        {true, true, false, "[ UnitScrollArrowUI ] Please setting target scroll's child item !!"},
    };
    for (const Case& c : cases) {
        MakeRows(false, c.rows ? 5 : 0);
        arrows->targetScroll = c.target ? view : Ref<engine::ScrollRect>();
        if (!c.content) view->content = {};
        // A new component is needed because the one from MakeRows has already had its frames to
        // initialise itself.
        Ref<Unit::UnitScrollArrowUI> fresh = arrows->gameObject()->AddComponent<Unit::UnitScrollArrowUI>();
        fresh->targetScroll = arrows->targetScroll;
        // Read after the component is added and compared as a difference, since earlier rounds or
        // the first widget may have logged the same line. No frame runs before Init, so exactly
        // one line is due.
        const int was = CountLog(c.line);
        fresh->Init();
        EXPECT_FALSE(fresh->isInit()) << c.line;
        EXPECT_EQ(CountLog(c.line), was + 1) << c.line;
        engine::Object::DestroyImmediate(view->gameObject());
        engine::Object::DestroyImmediate(list->gameObject());
        engine::Object::DestroyImmediate(arrows->gameObject());
    }
}

TEST_F(PlayerRowListTest, NextAndPrevWrapRoundTheRow) {
    MakeRows(false, 5);
    struct Case {
        int from;
        bool next;
        int to;
    } cases[] = {{0, false, 4}, {4, true, 0}, {2, true, 3}, {2, false, 1}};
    for (const Case& c : cases) {
        centred.clear();
        // A move to the row already centred has to report as well: the first case ends on row 4
        // and the second starts with Move(4).
        snap->Move(c.from);
        ASSERT_TRUE(engine::Engine::RunUntil([this] { return !centred.empty(); }, 600)) << c.from;
        centred.clear();
        if (c.next)
            snap->Next();
        else
            snap->Prev();
        ASSERT_TRUE(engine::Engine::RunUntil([this] { return !centred.empty(); }, 600)) << c.from;
        EXPECT_EQ(centred, std::vector<int>{c.to}) << c.from << (c.next ? " next" : " prev");
        // The view's unrestricted movement matters here: row 4 under the left edge needs the
        // content well past the 400 it could travel within its bounds.
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, -RowX(c.to)) << c.from;
    }
}

TEST_F(PlayerRowListTest, MoveBeforeInitChangesNothing) {
    // Uses MakeList and not MakeRows, which would initialise a snap of its own on the view.
    MakeList(false);
    Fill(5);
    Ref<Unit::UnitScrollSnap> idle = view->gameObject()->AddComponent<Unit::UnitScrollSnap>();
    std::vector<int> reports;
    idle->onCenter.AddListener([&reports](int i) { reports.push_back(i); });
    idle->Move(3);
    idle->Next();
    idle->Prev();
    engine::Engine::RunFrames(30);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(content->anchoredPosition().x, 0);
    EXPECT_FALSE(idle->isInit());
}

TEST_F(PlayerRowListTest, LoopMovesARowMoreThanTwoStepsFromTheMarkerToTheFarEnd) {
    // Rows 200 apart with the marker over the middle row: the first row stands exactly two
    // steps (400) left of it at rest.
    struct Case {
        float contentX;
        float firstRowX, lastRowX;
    } cases[] = {{0, 100, 900}, {-1, 100 + 1000, 900}, {-0.5f, 100 + 1000, 900}, {0.5f, 100, 900 - 1000}};
    // The distance has to exceed 2 * 200 = 400. At 0 the first row, at 100, is exactly 400 from
    // the marker at 500 and stays; at -1 it is 401 away and moves by 5 * 200 to 1100. At 0.5 the
    // last row, at 900, is 400.5 away and moves to -100.
    for (const Case& c : cases) {
        MakeRows(false, 5, 500);
        ASSERT_FLOAT_EQ(Scale(), 1);
        ASSERT_EQ(snap->distOnChild, 200);
        ASSERT_FLOAT_EQ(RowX(0), 100);
        Grab(-1);
        // Looping is switched on only after the grab, so the frames Grab runs cannot move a row
        // before SetX places the content.
        snap->loop = true;
        SetX(c.contentX);
        engine::Engine::Frame();
        EXPECT_FLOAT_EQ(RowX(0), c.firstRowX) << c.contentX;
        EXPECT_FLOAT_EQ(RowX(4), c.lastRowX) << c.contentX;
        EXPECT_FLOAT_EQ(RowX(2), 500) << c.contentX;
        Lift();
        engine::Object::DestroyImmediate(view->gameObject());
        engine::Object::DestroyImmediate(list->gameObject());
        engine::Object::DestroyImmediate(arrows->gameObject());
    }
}

TEST_F(UnitScrollRectUITest, NavigationTakesTheDivisionsStateAndRefusesOthers) {
    Ref<engine::Object> bar = engine::Object::CreateUI("Navi");
    bar->SetParent(MainUI::Layer(100), false);
    Ref<engine::Object> title = engine::Object::CreateUI("Title");
    title->SetParent(bar, false);
    Ref<Vark::UI::UILabel> label = title->AddComponent<Vark::UI::UILabel>();
    using State = Vark::UI::ColorUnit::State;
    const std::vector<State> states = {State::Custom0, State::Custom1, State::Custom2};
    for (int i = 0; i < 3; ++i) {
        Vark::UI::ColorUnit unit(states[static_cast<size_t>(i)]);
        unit.mID = i + 1;
        label->mColors.push_back(unit);
    }
    Ref<Vark::UI::UIColorGroup> group = bar->AddComponent<Vark::UI::UIColorGroup>();
    group->uis.push_back(RectOf(title));
    Ref<Unit::UnitNavigationUI> navi = bar->AddComponent<Unit::UnitNavigationUI>();
    navi->ui_ColorGroup = group;
    navi->colorState = states;
    std::vector<engine::Color> colours;
    for (const auto& unit : label->mColors) colours.push_back(unit.Get(engine::Color::white));
    // Neighbouring states must differ in colour, or the label could not show which division was
    // taken.
    ASSERT_NE(colours[0], colours[1]);
    ASSERT_NE(colours[1], colours[2]);

    struct Case {
        int division;
        int shown;  // index into the colours, -1: the one before
        bool logged;
    } cases[] = {{1, 0, false}, {3, 2, false}, {0, -1, true}, {4, -1, true}, {255, -1, true}, {2, 1, false}};
    // Divisions count from 1, so 3 shows colour 2. The refused values 0, 4 and 255 follow it and
    // must each keep that colour and log one line; the last case shows that a valid division still
    // works afterwards.
    for (const Case& c : cases) {
        const engine::Color was = label->color;
        const int lines = CountLog("[UnitNavigationUI]");
        navi->SetDivisionNaviInfo(static_cast<uint8_t>(c.division));
        EXPECT_EQ(label->color, c.shown < 0 ? was : colours[static_cast<size_t>(c.shown)]) << c.division;
        EXPECT_EQ(CountLog("[UnitNavigationUI]"), lines + (c.logged ? 1 : 0)) << c.division;
    }
}

} // namespace
} // namespace ui_test
