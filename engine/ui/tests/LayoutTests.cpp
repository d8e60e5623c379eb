/*
 * Checks the layout system from single groups up to whole panels: where children land, what sizes
 * groups report, how fitters and wrapped texts follow each other, how often a rebuild or a text
 * measurement happens, and how the canvas scaler turns a screen size into layout units. Tests
 * build a small tree, change it, and then either force a rebuild at once or let a frame pick the
 * change up. Positions are compared as boxes measured from the parent's top left. The counting
 * tests read global counters before and after a change, so they first run a frame to settle what
 * was pending.
 */
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <functional>
#include <memory>

namespace engine::ui_test {
namespace {

// A child's box in its parent: x from the parent's left edge, y from its top edge, downwards.
struct Box {
    float x, y, w, h;
};

class LayoutTest : public UiFixture {
protected:
    static Box BoxOf(const Ref<Object>& object) {
        auto rect = RectOf(object);
        auto parent = RectOf(object->Parent());
        // This rect is relative to the child's own pivot, while localPosition places that pivot in
        // the parent's space. Adding the two gives the child's edges there. With centred pivots, a
        // 40 by 40 child at the centre of a 300 by 100 parent has its left edge at -20 and the
        // parent's at -150, so x is 130; y is 50 - 20 = 30, flipped to run downwards. Scale and
        // rotation are not taken into account.
        const Rect own = rect->Rect();
        const Vector3 local = rect->localPosition();
        const Rect p = parent->Rect();
        return {local.x + own.x - p.x, p.YMax() - (local.y + own.YMax()), own.width, own.height};
    }

    // A child with a layout element on both axes (negative: unset).
    static Ref<Object> Item(const Ref<Object>& parent, const std::string& name, Vector3 width, Vector3 height = {-1, -1, -1}) {
        // The vectors pack min, preferred and flexible in x, y and z. The 40 by 40 start size
        // matters too: it is what a child keeps when its group doesn't control it.
        Ref<Object> o = MakeRect(name, parent, Vector2(), Vector2(40, 40));
        auto e = o->AddComponent<LayoutElement>();
        e->minWidth = width.x;
        e->preferredWidth = width.y;
        e->flexibleWidth = width.z;
        e->minHeight = height.x;
        e->preferredHeight = height.y;
        e->flexibleHeight = height.z;
        return o;
    }

    static void ExpectBox(const Box& got, const Box& want, const std::string& what) {
        // The tolerance covers expected values built from thirds, such as 50 + 130 / 3.
        EXPECT_NEAR(got.x, want.x, 0.01f) << what << " x";
        EXPECT_NEAR(got.y, want.y, 0.01f) << what << " y";
        EXPECT_NEAR(got.w, want.w, 0.01f) << what << " width";
        EXPECT_NEAR(got.h, want.h, 0.01f) << what << " height";
    }

    static bool AllFinite(const Object* o) {
        // An object without a RectTransform has no corners to check, but its children are still
        // visited.
        if (const auto* rect = dynamic_cast<const RectTransform*>(o->TransformRaw()))
            for (const Vector3& c : rect->WorldCorners())
                if (!std::isfinite(c.x) || !std::isfinite(c.y)) return false;
        for (int i = 0; i < o->ChildCount(); ++i)
            if (!AllFinite(o->ChildRaw(i))) return false;
        return true;
    }

    static int Warnings() {
        // Counts the whole log, so a caller must clear it first to get the warnings of one case.
        return static_cast<int>(std::count_if(Log::Entries().begin(), Log::Entries().end(),
                                              [](const LogEntry& e) { return e.level == LogLevel::Warning; }));
    }
};

struct GroupSettings {
    float width, height;
    RectOffset padding;
    float spacing;
    TextAnchor alignment;
    // Main is along the group and cross is across it: for the horizontal group here, width and
    // height.
    bool controlMain, controlCross, forceMain, forceCross;
};

// Three children of a horizontal group: min 20, preferred 50, flexible 0, 1, 2 across the row;
// heights min 10, preferred 30, flexible 0 (the second child: flexible 1).
TEST_F(LayoutTest, HorizontalGroupSharesWidthByFractionFlexibleAndAlignment) {
    struct Case {
        const char* what;
        GroupSettings g;
        Box want[3];
    };
    const RectOffset none{};
    // Spacing comes off first. At 125 wide, 105 is left for children whose min total is 60 and
    // preferred total 150; the fraction is 45 / 90, so each gets 20 + 30 / 2 = 35. At 300 wide,
    // 130 is left above the preferred total and goes out by flexible shares 0, 1 and 2. With force
    // expand the shares become 1, 1 and 2, so one share is 32.5. At 50 wide the children stay at
    // 20 and overflow the row.
    const Case cases[] = {
        {"between the totals one fraction moves every child from min to preferred",
         {125, 100, none, 10, TextAnchor::UpperLeft, true, true, false, false},
         {{0, 0, 35, 30}, {45, 0, 35, 100}, {90, 0, 35, 30}}},
        {"below the min total children stay at min",
         {50, 100, none, 10, TextAnchor::UpperLeft, true, true, false, false},
         {{0, 0, 20, 30}, {30, 0, 20, 100}, {60, 0, 20, 30}}},
        {"above the preferred total the extra goes by flexible share",
         {300, 100, none, 10, TextAnchor::UpperLeft, true, true, false, false},
         {{0, 0, 50, 30}, {60, 0, 50 + 130 / 3.0f, 100}, {120 + 130 / 3.0f, 0, 50 + 260 / 3.0f, 30}}},
        {"force expand makes every flexible at least 1",
         {300, 100, none, 10, TextAnchor::UpperLeft, true, true, true, true},
         {{0, 0, 82.5f, 100}, {92.5f, 0, 82.5f, 100}, {185, 0, 115, 100}}},
        {"padding narrows the inner size and offsets the children",
         {300, 100, {5, 15, 7, 3}, 10, TextAnchor::UpperLeft, true, true, false, false},
         {{5, 7, 50, 30}, {65, 7, 50 + 110 / 3.0f, 90}, {125 + 110 / 3.0f, 7, 50 + 220 / 3.0f, 30}}},
        {"middle centre places the children's leftover around them across",
         {300, 100, none, 10, TextAnchor::MiddleCenter, true, true, false, false},
         {{0, 35, 50, 30}, {60, 0, 50 + 130 / 3.0f, 100}, {120 + 130 / 3.0f, 35, 50 + 260 / 3.0f, 30}}},
        {"a preferred size across is capped by the inner size",
         {300, 20, none, 10, TextAnchor::UpperLeft, true, true, false, false},
         {{0, 0, 50, 20}, {60, 0, 50 + 130 / 3.0f, 20}, {120 + 130 / 3.0f, 0, 50 + 260 / 3.0f, 20}}},
        {"without control a child keeps its size",
         {300, 100, none, 10, TextAnchor::UpperLeft, false, false, false, false},
         {{0, 0, 40, 40}, {50, 0, 40, 40}, {100, 0, 40, 40}}},
        {"without control leftover is placed by alignment",
         {300, 100, none, 10, TextAnchor::LowerRight, false, false, false, false},
         {{160, 60, 40, 40}, {210, 60, 40, 40}, {260, 60, 40, 40}}},
        {"without control force expand spreads the cells and aligns in them",
         {300, 100, none, 0, TextAnchor::UpperCenter, false, false, true, false},
         {{30, 0, 40, 40}, {130, 0, 40, 40}, {230, 0, 40, 40}}},
    };
    for (const Case& c : cases) {
        Ref<Object> row = MakeRect("Row", canvas, Vector2(), Vector2(c.g.width, c.g.height));
        auto group = row->AddComponent<HorizontalLayoutGroup>();
        group->padding = c.g.padding;
        group->spacing = c.g.spacing;
        group->childAlignment = c.g.alignment;
        // Without control the children keep 40. Three of them with two gaps of 10 take 140 of 300,
        // and LowerRight puts the leftover 160 in front. With force expand and no spacing, each
        // child gets a cell of 100 and is centred in it, hence x at 30, 130 and 230.
        group->childControlWidth = c.g.controlMain;
        group->childControlHeight = c.g.controlCross;
        group->childForceExpandWidth = c.g.forceMain;
        group->childForceExpandHeight = c.g.forceCross;
        Ref<Object> items[3] = {Item(row, "A", {20, 50, 0}, {10, 30, 0}), Item(row, "B", {20, 50, 1}, {10, 30, 1}),
                                Item(row, "C", {20, 50, 2}, {10, 30, 0})};
        // Lays the row out now, so no frame is needed before reading the boxes.
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
        for (int i = 0; i < 3; ++i) ExpectBox(BoxOf(items[i]), c.want[i], std::string(c.what) + " child " + std::to_string(i));
        Object::DestroyImmediate(row);
    }
}

TEST_F(LayoutTest, VerticalGroupStacksTopDownAndReportsItsTotals) {
    Ref<Object> column = MakeRect("Column", canvas, Vector2(), Vector2(100, 200));
    auto group = column->AddComponent<VerticalLayoutGroup>();
    // In the order left, right, top, bottom, which leaves 90 of the width and 170 of the height.
    group->padding = {4, 6, 10, 20};
    group->spacing = 5;
    group->childForceExpandHeight = false;
    group->childForceExpandWidth = false;
    Ref<Object> a = Item(column, "A", {10, 60, 0}, {20, 40, 0});
    Ref<Object> b = Item(column, "B", {10, 200, 1}, {20, 40, 1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(column));
    // Preferred height 10 + 40 + 5 + 40 + 20 = 115; 85 left for B's flexible share.
    ExpectBox(BoxOf(a), {4, 10, 60, 40}, "A");
    // B starts below the top padding, A and one gap: 10 + 40 + 5. It takes its preferred 40 plus
    // the 85, and its preferred width of 200 is held to the inner 90.
    ExpectBox(BoxOf(b), {4, 55, 90, 125}, "B");
    EXPECT_FLOAT_EQ(group->minHeight(), 10 + 20 + 5 + 20 + 20);
    EXPECT_FLOAT_EQ(group->preferredHeight(), 115);
    // Across the stack the widest child counts, not the sum: 200 plus 10 of side padding.
    EXPECT_FLOAT_EQ(group->preferredWidth(), 210);
    EXPECT_FLOAT_EQ(group->flexibleHeight(), 1);
    // The utility asks the object's layout components and must arrive at the group's own total.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(RectOf(column)), 115);
    // A driven child's anchors are the parent's top left.
    EXPECT_TRUE(Vector2::ExactlyEqual(RectOf(a)->anchorMin(), Vector2(0, 1)));
    EXPECT_TRUE(Vector2::ExactlyEqual(RectOf(a)->anchorMax(), Vector2(0, 1)));
}

TEST_F(LayoutTest, IgnoredAndHiddenChildrenAreLeftOut) {
    Ref<Object> row = MakeRect("Row", canvas, Vector2(), Vector2(300, 50));
    auto group = row->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    Ref<Object> a = Item(row, "A", {-1, 50, -1});
    Ref<Object> ignored = Item(row, "Ignored", {-1, 50, -1});
    // An ignored child stays active and visible to the rest of the engine; the group neither
    // counts nor places it, so its position and centre anchors must survive the rebuild.
    ignored->GetComponent<LayoutElement>()->ignoreLayout = true;
    RectOf(ignored)->SetAnchoredPosition(Vector2(7, 9));
    Ref<Object> hidden = Item(row, "Hidden", {-1, 50, -1});
    hidden->SetActive(false);
    Ref<Object> b = Item(row, "B", {-1, 50, -1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
    EXPECT_FLOAT_EQ(BoxOf(a).x, 0);
    EXPECT_FLOAT_EQ(BoxOf(b).x, 50);
    // Two counted children of 50. The ignored and the inactive one would each have added another
    // 50.
    EXPECT_FLOAT_EQ(group->preferredWidth(), 100);
    EXPECT_TRUE(Vector2::ExactlyEqual(RectOf(ignored)->anchoredPosition(), Vector2(7, 9)));
    EXPECT_TRUE(Vector2::ExactlyEqual(RectOf(ignored)->anchorMin(), Vector2(0.5f, 0.5f)));
    // Activation alone must mark the row for layout, since no rebuild is forced here. Hidden sits
    // before B among the siblings and pushes it from 50 to 100.
    hidden->SetActive(true);
    Engine::Frame();
    EXPECT_FLOAT_EQ(BoxOf(b).x, 100);
}

TEST_F(LayoutTest, GridPlacesCellsByConstraintCornerAndAxis) {
    using G = GridLayoutGroup;
    struct Case {
        const char* what;
        G::Constraint constraint;
        int count;
        G::Corner corner;
        G::Axis axis;
        // The cell (column, row) of each of five children, and the preferred and min height.
        int cells[5][2];
        float preferredWidth, minHeight;
    };
    // A column step is 110 and a row step 55. In 350, three columns need 320 and a fourth would
    // need 430. Two columns for five cells make three rows: 2 * 100 + 10 = 210 wide and 3 * 50 + 2
    // * 5 = 160 high. Starting at the lower right mirrors the order within that same block, so the
    // first child lands in column 1, row 2, and the gap is at the upper left.
    const Case cases[] = {
        {"flexible: as many columns as fit 350", G::Constraint::Flexible, 2, G::Corner::UpperLeft, G::Axis::Horizontal,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}, 320, 105},
        {"two fixed columns", G::Constraint::FixedColumnCount, 2, G::Corner::UpperLeft, G::Axis::Horizontal,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}, 210, 160},
        {"two fixed rows", G::Constraint::FixedRowCount, 2, G::Corner::UpperLeft, G::Axis::Horizontal,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}, 320, 105},
        {"a count below 1 counts as 1", G::Constraint::FixedColumnCount, 0, G::Corner::UpperLeft, G::Axis::Horizontal,
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, 100, 270},
        {"from the lower right", G::Constraint::FixedColumnCount, 2, G::Corner::LowerRight, G::Axis::Horizontal,
         {{1, 2}, {0, 2}, {1, 1}, {0, 1}, {1, 0}}, 210, 160},
        {"column by column", G::Constraint::FixedRowCount, 2, G::Corner::UpperLeft, G::Axis::Vertical,
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}, 320, 105},
    };
    for (const Case& c : cases) {
        Ref<Object> box = MakeRect("Grid", canvas, Vector2(), Vector2(350, 400));
        auto grid = box->AddComponent<GridLayoutGroup>();
        grid->cellSize = Vector2(100, 50);
        grid->spacing = Vector2(10, 5);
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        Ref<Object> items[5];
        // Made 1 by 1 so that the expected 100 by 50 can come from the grid's cell size alone.
        for (int i = 0; i < 5; ++i) items[i] = MakeRect("Cell" + std::to_string(i), box, Vector2(), Vector2(1, 1));
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(box));
        for (int i = 0; i < 5; ++i)
            ExpectBox(BoxOf(items[i]),
                      {110.0f * static_cast<float>(c.cells[i][0]), 55.0f * static_cast<float>(c.cells[i][1]), 100, 50},
                      std::string(c.what) + " cell " + std::to_string(i));
        EXPECT_FLOAT_EQ(grid->preferredWidth(), c.preferredWidth) << c.what;
        EXPECT_FLOAT_EQ(grid->minHeight(), c.minHeight) << c.what;
        Object::DestroyImmediate(box);
    }
}

TEST_F(LayoutTest, FitterSizesAboutThePivotAndWrapsATextAtItsWidth) {
    // A left-pivoted text fitted horizontally grows to the right.
    Ref<Object> label = MakeRect("Label", canvas, Vector2(100, 0), Vector2(10, 30));
    // The fitter changes the size about the pivot, so a pivot on the left edge keeps that edge
    // still.
    RectOf(label)->SetPivot(Vector2(0, 0.5f));
    auto text = label->AddComponent<Text>();
    text->text = "abcdefgh";
    text->fontSize = 10;
    // Keeps the text on one line; wrapping at the initial width of 10 would interfere with the
    // fit.
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    auto fitter = label->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    const float leftBefore = RectOf(label)->WorldCorners()[0].x;
    Engine::Frame();
    // Eight characters at 5 each for a font size of 10.
    EXPECT_FLOAT_EQ(RectOf(label)->Width(), 40);
    EXPECT_FLOAT_EQ(RectOf(label)->WorldCorners()[0].x, leftBefore);

    // Vertically fitted and wrapping at 50: "aaaa bbbb" / "cccc dddd".
    Ref<Object> para = MakeRect("Para", canvas, Vector2(), Vector2(50, 5));
    auto wrapped = para->AddComponent<Text>();
    wrapped->text = "aaaa bbbb cccc dddd";
    wrapped->fontSize = 10;
    // Fitted vertically only: the width stays an input, and the height follows from the wrapping
    // at that width.
    para->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Engine::Frame();
    // Two lines of 12. "aaaa bbbb" takes 45 of the 50, and a third word would need 70.
    EXPECT_FLOAT_EQ(RectOf(para)->Height(), 24);
    // All 19 characters need 95, so at 100 the text goes back to one line.
    RectOf(para)->SetSizeDelta(Vector2(100, RectOf(para)->sizeDelta().y));
    Engine::Frame();
    EXPECT_FLOAT_EQ(RectOf(para)->Height(), 12);
    // Min size of a text is 0.
    para->GetComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::MinSize;
    Engine::Frame();
    EXPECT_FLOAT_EQ(RectOf(para)->Height(), 0);
}

// A list: a vertical group with a fitter on the content, rows that are horizontal groups of an
// icon and a label that wraps at the width the row gives it.
TEST_F(LayoutTest, NestedGroupsMeasureWrappedTextsAtTheirNewWidth) {
    Ref<Object> content = MakeRect("Content", canvas, Vector2(), Vector2(200, 10));
    auto column = content->AddComponent<VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    column->spacing = 2;
    // The fitter sits on the same object as the group and sizes it from the total the group
    // reports, which is known once the rows have their heights.
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Ref<Object> labels[2];
    for (int i = 0; i < 2; ++i) {
        Ref<Object> row = MakeRect("Row" + std::to_string(i), content, Vector2(), Vector2(10, 10));
        auto h = row->AddComponent<HorizontalLayoutGroup>();
        h->childForceExpandWidth = false;
        h->childForceExpandHeight = false;
        Item(row, "Icon", {-1, 40, -1}, {-1, 20, -1});
        labels[i] = MakeRect("Label", row, Vector2(), Vector2(10, 10));
        auto t = labels[i]->AddComponent<Text>();
        t->fontSize = 10;
        t->text = i == 0 ? "short" : "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll";
        // No width of its own: it takes what the row has left.
        auto e = labels[i]->AddComponent<LayoutElement>();
        // Overrides the text's own preferred width. The long label would otherwise ask for the
        // width of its whole line; with 0 preferred and a flexible share of 1 it gets what remains
        // beside the icon.
        e->preferredWidth = 0;
        e->flexibleWidth = 1;
    }
    // A single frame must settle everything: widths go down to the labels, the wrapped heights
    // come back up to the content.
    Engine::Frame();
    // Each label gets the 160 the icon leaves. At 5 per character that holds six of row 1's
    // words (145), so it wraps into two lines, 24 high; the rows are 20 (the icon) and 24.
    EXPECT_FLOAT_EQ(BoxOf(labels[0]).w, 160);
    EXPECT_FLOAT_EQ(BoxOf(labels[0]).h, 12);
    EXPECT_FLOAT_EQ(BoxOf(labels[1]).w, 160);
    EXPECT_FLOAT_EQ(BoxOf(labels[1]).h, 24);
    // Row 0's height of 20 plus the gap of 2.
    EXPECT_FLOAT_EQ(BoxOf(content->Child(1)).y, 22);
    EXPECT_FLOAT_EQ(RectOf(content)->Height(), 20 + 2 + 24);
}

// Places its children in reverse: reverses the siblings while it measures, then restores them.
class ReverseRow : public Cloneable<ReverseRow, HorizontalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override {
        // The base class gathers the children while they stand in reverse order. The second call
        // restores the order, so outside this method the siblings look untouched.
        Reverse();
        HorizontalLayoutGroup::CalculateLayoutInputHorizontal();
        Reverse();
    }

private:
    void Reverse() {
        Object* o = Owner();
        // Moves the first child to the back, one place less far each turn. For A, B, C: A goes to
        // index 2, giving B, C, A; then B goes to index 1, giving C, B, A. Applying it twice
        // restores the order, and with fewer than two children the loop does nothing.
        for (int i = 1; i < o->ChildCount(); ++i) o->ChildRaw(0)->SetSiblingIndex(o->ChildCount() - i);
    }
};

// Reverses the list it lays out instead.
class ReverseList : public Cloneable<ReverseList, HorizontalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override {
        HorizontalLayoutGroup::CalculateLayoutInputHorizontal();
        // Must follow the base call, which fills the list; reversing earlier would be overwritten.
        std::reverse(rectChildren.begin(), rectChildren.end());
        // Measures along the horizontal axis again, now with the children in the order they will
        // be placed.
        CalcAlongAxis(0, false);
    }
};

TEST_F(LayoutTest, SubclassReordersTheChildrenItLaysOut) {
    // Both ways of reordering must give the same boxes, one by moving siblings for a moment and
    // one by touching just the group's list.
    const std::function<void(const Ref<Object>&)> makers[] = {
        [](const Ref<Object>& o) { o->AddComponent<ReverseRow>()->childForceExpandWidth = false; },
        [](const Ref<Object>& o) { o->AddComponent<ReverseList>()->childForceExpandWidth = false; },
    };
    for (const auto& make : makers) {
        Ref<Object> row = MakeRect("Row", canvas, Vector2(), Vector2(300, 50));
        make(row);
        Ref<Object> items[3] = {Item(row, "A", {-1, 10, -1}), Item(row, "B", {-1, 20, -1}), Item(row, "C", {-1, 30, -1})};
        Engine::Frame();
        // C is 30 wide and comes first, then B at 30, then A at 30 + 20 = 50.
        EXPECT_FLOAT_EQ(BoxOf(items[2]).x, 0);
        EXPECT_FLOAT_EQ(BoxOf(items[1]).x, 30);
        EXPECT_FLOAT_EQ(BoxOf(items[0]).x, 50);
        EXPECT_EQ(items[0]->SiblingIndex(), 0);
        EXPECT_EQ(items[2]->SiblingIndex(), 2);
        // Read after the first layout. ReverseRow moves siblings during the pass; if those moves
        // counted as changes, each pass would request the next one and the row would be rebuilt on
        // every frame.
        const int64_t rebuilds = LayoutRebuilder::RebuildCount();
        Engine::RunFrames(3);
        EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds) << "reordering inside the pass is no change";
        Object::DestroyImmediate(row);
    }
}

// The list of the nested test, with a grid and fitted label beside it.
Ref<Object> BuildPanel(const Ref<Object>& parent, const std::string& name) {
    Ref<Object> panel = Object::CreateUI(name);
    panel->SetParent(parent, false);
    auto panelRect = Ref<RectTransform>::Cast(panel->transform());
    panelRect->SetSizeDelta(Vector2(400, 300));
    auto v = panel->AddComponent<VerticalLayoutGroup>();
    v->padding = {3, 5, 7, 9};
    v->spacing = 4;
    v->childAlignment = TextAnchor::MiddleCenter;
    v->childForceExpandHeight = false;
    for (int i = 0; i < 3; ++i) {
        Ref<Object> row = Object::CreateUI("Row" + std::to_string(i));
        row->SetParent(panel, false);
        auto h = row->AddComponent<HorizontalLayoutGroup>();
        h->spacing = 3;
        // Only the middle row expands its children, so the panel covers both ways of sharing a
        // row.
        h->childForceExpandWidth = i == 1;
        // Row i holds i + 1 labels. The paths used in the tests, such as "Row2/Label2", depend on
        // this.
        for (int j = 0; j <= i; ++j) {
            Ref<Object> label = Object::CreateUI("Label" + std::to_string(j));
            label->SetParent(row, false);
            auto t = label->AddComponent<Text>();
            // The leading word grows by 7 characters per label, giving texts of 12, 19 and 26
            // characters. The font size grows too, so neighbours differ in both width and height.
            t->text = std::string(static_cast<size_t>(5 + 7 * j), 'x') + " yy zzz";
            t->fontSize = 12 + 2 * j;
        }
    }
    Ref<Object> grid = Object::CreateUI("Grid");
    grid->SetParent(panel, false);
    auto g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = Vector2(60, 30);
    // Seven cells of 60 need 420, more than the 392 left between the side paddings, so they can't
    // share one line.
    for (int i = 0; i < 7; ++i) Object::CreateUI("Cell" + std::to_string(i))->SetParent(grid, false);
    // Handed over without being laid out; when and how that happens is up to the test.
    return panel;
}

void CollectRects(const Object* o, std::vector<Rect>& out) {
    // The cast is used unchecked, so every object in the tree must have a RectTransform, as those
    // made by CreateUI here do.
    const auto* rect = dynamic_cast<const RectTransform*>(o->TransformRaw());
    const auto corners = rect->WorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, in world space.
    out.push_back(Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y));
    // A parent comes before its children and siblings keep their order, so one index names the
    // same object in two panels built alike.
    for (int i = 0; i < o->ChildCount(); ++i) CollectRects(o->ChildRaw(i), out);
}

TEST_F(LayoutTest, ImmediateAndPhaseRebuildsAgree) {
    Ref<Object> now = BuildPanel(canvas, "Now");
    Ref<Object> later = BuildPanel(canvas, "Later");
    // Now is laid out here and Later by the frame that follows. Both hang at the same place in the
    // canvas, so their world rects can be compared directly.
    LayoutRebuilder::ForceRebuildLayoutImmediate(Ref<RectTransform>::Cast(now->transform()));
    Engine::Frame();
    std::vector<Rect> a, b;
    CollectRects(now.Get(), a);
    CollectRects(later.Get(), b);
    // An assert, because the loop below uses one size to index both lists.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_FLOAT_EQ(a[i].x, b[i].x) << i;
        EXPECT_FLOAT_EQ(a[i].y, b[i].y) << i;
        EXPECT_FLOAT_EQ(a[i].width, b[i].width) << i;
        EXPECT_FLOAT_EQ(a[i].height, b[i].height) << i;
    }
}

// Every rect field a pass writes or reads, as bits, depth first.
void CollectFields(const Object* o, std::vector<uint32_t>& out) {
    const auto* rect = dynamic_cast<const RectTransform*>(o->TransformRaw());
    const Vector3 local = rect->localPosition();
    // Compared as bits, a difference in the last digit or between 0 and -0 shows up, which a float
    // comparison with a tolerance would let pass.
    for (float f : {rect->anchoredPosition().x, rect->anchoredPosition().y, rect->sizeDelta().x, rect->sizeDelta().y,
                    rect->anchorMin().x, rect->anchorMin().y, rect->anchorMax().x, rect->anchorMax().y, local.x, local.y,
                    local.z})
        out.push_back(std::bit_cast<uint32_t>(f));
    for (int i = 0; i < o->ChildCount(); ++i) CollectFields(o->ChildRaw(i), out);
}

// A phase rebuild may lay out only the changed object's subtree; a rebuild of the whole root is
// the plain path. Both panels get the same change; every field must match to the bit.
TEST_F(LayoutTest, ARebuildFromTheChangedObjectGivesWhatTheWholeRootGives) {
    using Change = std::function<void(const Ref<Object>&)>;
    // The path is kept as a pointer, so it must outlive the change; string literals do. The value
    // is copied into the returned function.
    const auto text = [](const char* path, std::string value) {
        return [path, value](const Ref<Object>& panel) { panel->FindChild(path)->GetComponent<Text>()->text = value; };
    };
    // Runs a before b on the same panel, which lets a case disturb a placed rect first and then
    // trigger the rebuild through a text.
    const auto both = [](Change a, Change b) {
        return [a, b](const Ref<Object>& panel) {
            a(panel);
            b(panel);
        };
    };
    struct Case {
        const char* what;
        Change change;
    };
    // The cases vary how far a change can spread: a text of equal length, one that grows or wraps,
    // a reordering in the grid, and changes in two rows at once. In the two combined cases a rect
    // the layout had already placed is moved from outside, so a rebuild that skips too much would
    // leave it where a full one would not.
    const Case cases[] = {
        {"a text of the same size", text("Row2/Label0", "yyyyy xx zzz")},
        {"a longer text", text("Row1/Label0", "xxxxxxxxxxxxxxxxx yy zzz")},
        {"a text that wraps", text("Row2/Label2", std::string(120, 'w') + " v")},
        {"a font size", [](const Ref<Object>& panel) { panel->FindChild("Row2/Label1")->GetComponent<Text>()->fontSize = 15; }},
        {"grid cells reordered", [](const Ref<Object>& panel) { panel->FindChild("Grid/Cell0")->SetAsLastSibling(); }},
        {"a placed row moved, then a text",
         both([](const Ref<Object>& panel) { RectOf(panel->FindChild("Row0"))->SetAnchoredPosition(Vector2(7, -7)); },
              text("Row2/Label0", "zzzzz xx yyy"))},
        {"a placed label shifted, then a text",
         both([](const Ref<Object>& panel) {
                  auto rect = RectOf(panel->FindChild("Row1/Label1"));
                  rect->SetLocalPosition(rect->localPosition() + Vector3(0.3f, 0.1f, 0));
              },
              text("Row2/Label1", "aaaaaaaaaaaa bb ccc"))},
        {"texts in two rows", both(text("Row1/Label0", "q"), text("Row2/Label0", "r"))},
    };
    for (const Case& c : cases) {
        Ref<Object> inside = BuildPanel(canvas, "Inside");
        Ref<Object> whole = BuildPanel(canvas, "Whole");
        // Both panels start laid out and settled, so the change that follows is all that is
        // pending.
        Canvas::ForceUpdateCanvases();
        c.change(inside);
        c.change(whole);
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(whole));
        // Read after Whole has been rebuilt by hand. The update below must then add exactly one
        // rebuild, for Inside; a second one would mean that the forced rebuild left Whole still
        // marked.
        const int64_t rebuilds = LayoutRebuilder::RebuildCount();
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds + 1) << c.what;
        std::vector<uint32_t> a, b;
        CollectFields(inside.Get(), a);
        CollectFields(whole.Get(), b);
        EXPECT_EQ(a, b) << c.what;
        // Placing children writes to their rects, and those writes must not mark the panel again.
        Engine::Frame();
        EXPECT_EQ(LayoutRebuilder::RebuildCount(), rebuilds + 1) << c.what << ": the next frame is clean";
        Object::DestroyImmediate(inside);
        Object::DestroyImmediate(whole);
    }
}

TEST_F(LayoutTest, EachInputChangeRebuildsItsRootOnceAndACleanFrameNothing) {
    auto texture = std::make_unique<Texture2D>("Tex", 64, 64);
    auto small = std::make_unique<Sprite>("Small", Ref<Texture2D>(texture.get()), Rect(0, 0, 10, 10));
    // The rects differ in size, 10 by 10 against 30 by 20, so swapping the sprite changes what the
    // image asks for.
    auto large = std::make_unique<Sprite>("Large", Ref<Texture2D>(texture.get()), Rect(0, 0, 30, 20));
    Ref<Object> panel = BuildPanel(canvas, "Panel");
    Ref<Object> row = panel->FindChild("Row1");
    Ref<Object> label = row->FindChild("Label0");
    Ref<Object> icon = Object::CreateUI("Icon");
    icon->SetParent(row, false);
    icon->AddComponent<Image>()->sprite = Ref<Sprite>(small.get());
    // A second layout root beside the panel, for the cases about fitters.
    Ref<Object> fitted = MakeRect("Fitted", canvas, Vector2(), Vector2(10, 10));
    fitted->AddComponent<Text>()->text = "fit";
    auto fitter = fitted->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Settles all the building above, so the first case starts from a clean count.
    Engine::Frame();

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in order on one tree and lean on each other: "New" is added before it is
    // removed, the icon is hidden before it is shown, and its LayoutElement is added before its
    // value changes. Each stays within one root, so one rebuild is expected even where the change
    // touches several objects.
    const Case cases[] = {
        {"text", [&] { label->GetComponent<Text>()->text = "changed"; }},
        {"font size", [&] { label->GetComponent<Text>()->fontSize = 30; }},
        {"sprite", [&] { icon->GetComponent<Image>()->sprite = Ref<Sprite>(large.get()); }},
        {"a child's size", [&] { RectOf(row->FindChild("Label0"))->SetSizeDelta(Vector2(1, 2)); }},
        {"a child added", [&] { Object::CreateUI("New")->SetParent(row, false); }},
        {"a child removed", [&] { Object::Destroy(row->FindChild("New")); }},
        {"a child reordered", [&] { icon->SetAsFirstSibling(); }},
        {"a child hidden", [&] { icon->SetActive(false); }},
        {"a child shown", [&] { icon->SetActive(true); }},
        {"a group field", [&] { row->GetComponent<HorizontalLayoutGroup>()->spacing = 9; }},
        {"an element field", [&] { icon->AddComponent<LayoutElement>()->minWidth = 5; }},
        {"an element value", [&] { icon->GetComponent<LayoutElement>()->minWidth = 6; }},
        {"a fitter field", [&] { fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize; }},
        {"a fitted text", [&] { fitted->GetComponent<Text>()->text = "fitted"; }},
        {"a group disabled", [&] { row->GetComponent<HorizontalLayoutGroup>()->SetEnabled(false); }},
        {"several changes in one root", [&] {
             // Three changes at different depths of one panel must merge into a single rebuild.
             label->GetComponent<Text>()->text = "one";
             panel->FindChild("Row2/Label1")->GetComponent<Text>()->text = "two";
             panel->GetComponent<VerticalLayoutGroup>()->spacing = 1;
         }},
    };
    for (const Case& c : cases) {
        const int64_t before = LayoutRebuilder::RebuildCount();
        c.change();
        Engine::Frame();
        EXPECT_EQ(LayoutRebuilder::RebuildCount(), before + 1) << c.what;
        // Two more frames catch a rebuild that marks its own root again.
        Engine::RunFrames(2);
        EXPECT_EQ(LayoutRebuilder::RebuildCount(), before + 1) << c.what << ": the next frames are clean";
    }
    // Six characters at 7 each, so the last text set on the fitted label reached its width.
    EXPECT_FLOAT_EQ(RectOf(fitted)->Width(), 42);
}

TEST_F(LayoutTest, ATextIsMeasuredOncePerChangeOfTextSizeOrWidth) {
    Ref<Object> panel = BuildPanel(canvas, "Panel");
    Ref<Object> para = MakeRect("Para", canvas, Vector2(), Vector2(50, 5));
    auto wrapped = para->AddComponent<Text>();
    wrapped->text = "aaaa bbbb cccc dddd";
    para->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Takes the first measurements, which would otherwise be charged to the first case.
    Engine::Frame();
    struct Case {
        const char* what;
        std::function<void()> change;
        // Measurements the change may cost, over all the frames that follow it.
        int measured;
    };
    // Results are kept per text, so rebuilding alone costs nothing. A text that fits on its line
    // needs one measurement for both axes. For a wrapped one, the unwrapped width and the wrapped
    // height are measured apart: new text costs two, while a new rect width affects just the
    // height and costs one.
    const Case cases[] = {
        {"rebuilds without a change", [&] {
             for (int i = 0; i < 3; ++i) LayoutRebuilder::ForceRebuildLayoutImmediate(Ref<RectTransform>::Cast(panel->transform()));
         }, 0},
        {"a text that fits its line", [&] { panel->FindChild("Row0/Label0")->GetComponent<Text>()->text = "other"; }, 1},
        {"a font size", [&] { panel->FindChild("Row0/Label0")->GetComponent<Text>()->fontSize = 9; }, 1},
        {"the width of a wrapped text: its height only", [&] { RectOf(para)->SetSizeDelta(Vector2(60, 5)); }, 1},
        {"a wrapped text: its width and wrapped height", [&] { wrapped->text = "aaaa bbbb cccc eeee"; }, 2},
    };
    for (const Case& c : cases) {
        const int64_t before = Text::MeasureCount();
        c.change();
        // Several frames, so that measuring again in a later frame would be counted too.
        Engine::RunFrames(3);
        EXPECT_EQ(Text::MeasureCount(), before + c.measured) << c.what;
    }
}

TEST_F(LayoutTest, CanvasScalerFactorsForFourScreensPerMode) {
    using S = CanvasScaler;
    struct Mode {
        const char* what;
        S::ScaleMode scale;
        S::ScreenMatchMode match;
        float m;
        // One factor for each entry of screens, in the same order.
        float factors[4];
    };
    const int screens[4][2] = {{1280, 720}, {2400, 1080}, {1600, 720}, {1024, 768}};
    // Against 1280 by 720, the four screens have width ratios 1, 1.875, 1.25 and 0.8, and height
    // ratios 1, 1.5, 1 and 1.067. Match 0 takes the width ratio and match 1 the height ratio. Half
    // way is their geometric mean: at 2400 by 1080, the root of 1.875 * 1.5, about 1.677. Expand
    // takes the smaller ratio and shrink the larger. The constant mode ignores the screen and
    // keeps its factor of 2.
    const Mode modes[] = {
        {"constant pixel size", S::ScaleMode::ConstantPixelSize, S::ScreenMatchMode::MatchWidthOrHeight, 0, {2, 2, 2, 2}},
        {"match width", S::ScaleMode::ScaleWithScreenSize, S::ScreenMatchMode::MatchWidthOrHeight, 0,
         {1, 1.875f, 1.25f, 0.8f}},
        {"match height", S::ScaleMode::ScaleWithScreenSize, S::ScreenMatchMode::MatchWidthOrHeight, 1,
         {1, 1.5f, 1, 768 / 720.0f}},
        {"match half way", S::ScaleMode::ScaleWithScreenSize, S::ScreenMatchMode::MatchWidthOrHeight, 0.5f,
         {1, std::sqrt(1.875f * 1.5f), std::sqrt(1.25f), std::sqrt(0.8f * 768 / 720.0f)}},
        {"expand", S::ScaleMode::ScaleWithScreenSize, S::ScreenMatchMode::Expand, 0, {1, 1.5f, 1, 0.8f}},
        {"shrink", S::ScaleMode::ScaleWithScreenSize, S::ScreenMatchMode::Shrink, 0, {1, 1.875f, 1.25f, 768 / 720.0f}},
    };
    for (const Mode& mode : modes) {
        Ref<Object> root = MakeCanvas("Scaled", 1);
        auto scaler = root->AddComponent<CanvasScaler>();
        // Switched off while the fields are set, so enabling it below applies them together.
        scaler->SetEnabled(false);
        scaler->uiScaleMode = mode.scale;
        scaler->scaleFactor = 2;
        scaler->referenceResolution = Vector2(1280, 720);
        scaler->screenMatchMode = mode.match;
        scaler->matchWidthOrHeight = mode.m;
        scaler->SetEnabled(true);
        auto rootCanvas = root->GetComponent<Canvas>();
        for (int i = 0; i < 4; ++i) {
            Screen::SetResolution(screens[i][0], screens[i][1], true);
            Engine::Frame();
            const std::string what = std::string(mode.what) + " at " + std::to_string(screens[i][0]);
            EXPECT_NEAR(rootCanvas->scaleFactor(), mode.factors[i], 1e-5f) << what;
            // The root canvas is measured in scaled units: 2400 pixels at a factor of 1.5 are 1600
            // wide.
            EXPECT_NEAR(RectOf(root)->Width(), static_cast<float>(screens[i][0]) / mode.factors[i], 0.01f) << what;
        }
        Object::DestroyImmediate(root);
    }
    // The match screens' reference units: expand at 1280x720 is min(h/720, w/1280).
    Ref<Object> root = MakeCanvas("Match", 1);
    auto scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = S::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1280, 720);
    scaler->screenMatchMode = S::ScreenMatchMode::Expand;
    // Asks for the factor of a given size directly; the screen still has the last size set in the
    // loop, 1024 by 768.
    EXPECT_FLOAT_EQ(scaler->ScaleFactorFor(2400, 1080), std::min(1080 / 720.0f, 2400 / 1280.0f));
}

TEST_F(LayoutTest, CanvasScalerAppliesAtEnableAndAtTheFrameStartAfterAScreenChange) {
    Screen::SetResolution(2560, 1440, true);
    Engine::Frame();
    Ref<Object> root = MakeCanvas("Scaled", 1);
    auto scaler = root->AddComponent<CanvasScaler>();
    scaler->SetEnabled(false);
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1280, 720);
    scaler->SetEnabled(true);
    // Holds before any frame has run: 2560 / 1280 is 2, applied by enabling the scaler.
    EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->scaleFactor(), 2);
    EXPECT_FLOAT_EQ(RectOf(root)->Width(), 1280);
    // A list stretched over the root follows the new size in the same frame.
    Ref<Object> list = MakeRect("List", root, Vector2(), Vector2());
    // Anchors at opposite corners with a zero size delta make the list exactly as large as the
    // root, so a new root size reaches it without any write to the list.
    RectOf(list)->SetAnchorMin(Vector2::zero);
    RectOf(list)->SetAnchorMax(Vector2::one);
    list->AddComponent<HorizontalLayoutGroup>();
    Ref<Object> item = Item(list, "Item", {-1, 10, -1});
    Engine::Frame();
    EXPECT_FLOAT_EQ(BoxOf(item).w, 1280);
    Screen::SetResolution(1600, 720, true);
    Engine::Frame();
    // The default mode here follows the width: 1600 / 1280.
    EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->scaleFactor(), 1.25f);
    // Again 1280, since 1600 / 1.25 gives the same width. The change shows in the height, 720 /
    // 1.25 = 576.
    EXPECT_FLOAT_EQ(BoxOf(item).w, 1280);
    EXPECT_FLOAT_EQ(BoxOf(item).h, 576);
    // Disabling hands the canvas back at factor 1 at once, without waiting for a frame.
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->scaleFactor(), 1);
}

TEST_F(LayoutTest, BadSizesSpacingCellsAndTextsGiveFiniteRectsAndOneWarning) {
    struct Case {
        const char* what;
        std::function<void(const Ref<Object>&)> build;
        // The exact number expected: 0 for odd but valid input such as negative spacing or a zero
        // size, 1 for input that has to be corrected.
        int warnings;
    };
    // Returns the new component so that a case can set a field on it in the same expression.
    const auto group = [](const Ref<Object>& o) { return o->AddComponent<HorizontalLayoutGroup>(); };
    const auto children = [](const Ref<Object>& o, int n) {
        for (int i = 0; i < n; ++i) Item(o, "C" + std::to_string(i), {-1, 20, -1}, {-1, 20, -1});
    };
    const auto fittedText = [](const Ref<Object>& o, const std::string& text) {
        o->AddComponent<Text>()->text = text;
        auto f = o->AddComponent<ContentSizeFitter>();
        f->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        f->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    };
    const Case cases[] = {
        {"a zero-size group", [&](const Ref<Object>& o) { RectOf(o)->SetSizeDelta(Vector2()); group(o); children(o, 3); }, 0},
        {"a negative-size group",
         [&](const Ref<Object>& o) { RectOf(o)->SetSizeDelta(Vector2(-50, 10)); group(o); children(o, 3); }, 1},
        {"negative spacing overlaps", [&](const Ref<Object>& o) { group(o)->spacing = -30; children(o, 3); }, 0},
        {"NaN spacing", [&](const Ref<Object>& o) { group(o)->spacing = std::nanf(""); children(o, 3); }, 1},
        {"infinite spacing",
         [&](const Ref<Object>& o) { group(o)->spacing = std::numeric_limits<float>::infinity(); children(o, 3); }, 1},
        {"NaN element value", [&](const Ref<Object>& o) {
             group(o);
             children(o, 3);
             // The bad value sits in the middle child, where it could spread into the row's total
             // and into the position of the child after it.
             o->Child(1)->GetComponent<LayoutElement>()->preferredWidth = std::nanf("");
         }, 1},
        {"zero cells and spacing", [&](const Ref<Object>& o) {
             o->AddComponent<GridLayoutGroup>()->cellSize = Vector2();
             // Cells without any size leave no step to divide the width by, and fifty children
             // must still get finite boxes.
             children(o, 50);
         }, 0},
        {"negative cells", [&](const Ref<Object>& o) {
             o->AddComponent<GridLayoutGroup>()->cellSize = Vector2(-10, 20);
             children(o, 5);
         }, 1},
        {"NaN cells", [&](const Ref<Object>& o) {
             o->AddComponent<GridLayoutGroup>()->cellSize = Vector2(20, std::nanf(""));
             children(o, 5);
         }, 1},
        {"a 200,000-character line", [&](const Ref<Object>& o) { fittedText(o, std::string(200000, 'w')); }, 1},
        {"a huge size tag", [&](const Ref<Object>& o) { fittedText(o, "<size=100000>W</size>"); }, 1},
    };
    for (const Case& c : cases) {
        // Warnings are counted over the whole log, so what earlier cases logged must go first.
        Log::Clear();
        Ref<Object> o = MakeRect(c.what, canvas, Vector2(), Vector2(200, 100));
        c.build(o);
        Engine::Frame();
        // With the frame before it and the two after it, the same bad input can pass through
        // layout several times. The warning must still appear once, not once per pass.
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(o));
        Engine::RunFrames(2);
        EXPECT_TRUE(AllFinite(o.Get())) << c.what;
        EXPECT_EQ(Warnings(), c.warnings) << c.what;
        // The two huge texts ask for more than this cap; the fitter's result must stay within it.
        EXPECT_LE(RectOf(o)->Width(), LayoutUtility::kMaxSize) << c.what;
        Object::DestroyImmediate(o);
    }
}

} // namespace
} // namespace engine::ui_test
