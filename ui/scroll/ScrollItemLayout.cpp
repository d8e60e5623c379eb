/*
 * Measures a scroll view's items along its one scrolling axis and remembers what it looked up.
 * GetSize builds on the cached spacing and the grid, and both cached measures reach the content's
 * layout groups through Find. Spacing and constraint count stick after the first call, so one
 * object belongs to one view and should first be asked once that view has its content and groups.
 */
#include "ui/scroll/ScrollItemLayout.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

template <class Group>
engine::Ref<Group> Find(engine::Ref<Group>& cached, const engine::ScrollRect& view) {
    // A miss is not remembered: a group added to the content later is found by the next call.
    if (!cached && view.content) cached = view.content->GetComponent<Group>();
    return cached;
}

} // namespace

ScrollItemLayout::Axis ScrollItemLayout::AxisOf(const engine::ScrollRect& view) {
    if (view.horizontal && !view.vertical) return Axis::Horizontal;
    if (view.vertical && !view.horizontal) return Axis::Vertical;
    return Axis::Neither;
}

engine::Ref<engine::HorizontalLayoutGroup> ScrollItemLayout::horisontalLayout(const engine::ScrollRect& view) {
    return Find(mHLayout, view);
}

engine::Ref<engine::VerticalLayoutGroup> ScrollItemLayout::vertialLayout(const engine::ScrollRect& view) {
    return Find(mVLayout, view);
}

engine::Ref<engine::GridLayoutGroup> ScrollItemLayout::gridLayout(const engine::ScrollRect& view) {
    return Find(mGLayout, view);
}

float ScrollItemLayout::contentSpacing(const engine::ScrollRect& view) {
    if (mContentSpacing >= 0) return mContentSpacing;
    mContentSpacing = 0;
    if (!view.content) return mContentSpacing;
    if (auto h = horisontalLayout(view)) mContentSpacing = h->spacing;
    if (auto v = vertialLayout(view)) mContentSpacing = v->spacing;
    // GetDimension negates x, so a horizontal spacing of (10, 4) comes back as -10 and fabs makes
    // it 10 again. On a view of neither axis the grid gives 0.
    if (auto g = gridLayout(view)) mContentSpacing = std::fabs(GetDimension(AxisOf(view), g->spacing));
    return mContentSpacing;
}

int32_t ScrollItemLayout::contentConstraintCount(const engine::ScrollRect& view) {
    if (mContentConstraintCount >= 1) return mContentConstraintCount;
    mContentConstraintCount = 1;
    if (!view.content) return mContentConstraintCount;
    if (auto g = gridLayout(view)) {
        if (g->constraint == engine::GridLayoutGroup::Constraint::Flexible)
            engine::Log::Warning("[InfiniteScroll] Flexible not supported yet");
        // The floor of 1 also lifts the value over the not-computed mark, so later calls return at
        // the top.
        mContentConstraintCount = std::max(1, g->constraintCount);
    }
    return mContentConstraintCount;
}

float ScrollItemLayout::GetSize(const engine::ScrollRect& view, const engine::Ref<engine::RectTransform>& item) {
    const float spacing = contentSpacing(view);
    const Axis axis = AxisOf(view);
    if (axis == Axis::Neither) return spacing;
    // Grid cells share one size, so the item is not consulted here and may be null.
    if (auto g = gridLayout(view)) return spacing + (axis == Axis::Horizontal ? g->cellSize.x : g->cellSize.y);
    if (!item) return spacing;
    return spacing + (axis == Axis::Horizontal ? engine::LayoutUtility::GetPreferredWidth(item)
                                               : engine::LayoutUtility::GetPreferredHeight(item));
}

float ScrollItemLayout::GetDimension(Axis axis, engine::Vector2 v) {
    switch (axis) {
    case Axis::Horizontal: return -v.x;
    case Axis::Vertical: return v.y;
    case Axis::Neither: break;
    }
    return 0;
}

// Undoes GetDimension along the axis: horizontally (3, 7) measures -3, and -3 turns back into (3,
// 0).
engine::Vector2 ScrollItemLayout::GetVector(Axis axis, float d) {
    switch (axis) {
    case Axis::Horizontal: return engine::Vector2(-d, 0);
    case Axis::Vertical: return engine::Vector2(0, d);
    case Axis::Neither: break;
    }
    return engine::Vector2(0, 0);
}
