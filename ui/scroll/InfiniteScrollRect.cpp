/*
 * Recycles a window of item objects over an indexed list. A value change or a new normalised
 * position leads to UpdateItem, which measures view and content, picks the axis and has
 * NewItemAtEnd and NewItemAtStart move children across. firstIndex, lastIndex and the sibling
 * order must change together, since the index an item is told to show comes from the counters.
 * Listeners run in the middle of a move and may destroy the view, so both move methods check a
 * handle after each listener call.
 */
#include "ui/scroll/InfiniteScrollRect.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

using engine::Bounds;
using engine::Ref;
using engine::RectTransform;
using engine::Vector2;

Ref<RectTransform> RectOf(const Ref<engine::Object>& object) {
    return object ? Ref<RectTransform>::Cast(object->transform()) : Ref<RectTransform>();
}

} // namespace

void InfiniteScrollRect::OnStart(int32_t initCount, int32_t totalCount) {
    mViewCount = initCount;
    mTotalCount = totalCount;
    firstIndex = 0;
    lastIndex = initCount;
    // A handle, not this: a cloned view's listener points at the clone.
    Ref<InfiniteScrollRect> self(this);
    // A repeated OnStart restarts the counters but adds no second listener, so one value change
    // still means one pass.
    if (scrollToken_ == 0)
        scrollToken_ = onValueChanged.AddListener([self](Vector2 position) {
            if (InfiniteScrollRect* scroll = self.Get()) scroll->OnScroll(position);
        });
}

void InfiniteScrollRect::OnScroll(Vector2) { UpdateItem(); }

void InfiniteScrollRect::ShiftContent(Vector2 delta) {
    if (!content) return;
    content->SetAnchoredPosition(content->anchoredPosition() + delta);
    // The drag's start and the previous position take the same delta; otherwise a running drag
    // would pull the content back and the jump would count as scrolling speed.
    contentStartPosition_ += delta;
    ShiftPreviousPosition(delta);
}

float InfiniteScrollRect::NewItemAtEnd() {
    if (mTotalCount >= 0 && lastIndex >= mTotalCount) return 0;
    if (!content) return 0;
    Ref<InfiniteScrollRect> self(this);
    Ref<engine::Object> row(content->Owner());
    float d = 0;
    if (row->ChildCount() > 0) {
        Ref<engine::Object> child = row->Child(0);
        child->SetAsLastSibling();
        Ref<RectTransform> item = RectOf(child);
        // The item gets lastIndex before the counters move. With counters 14 and 19 and a total of
        // 20, it shows 19, the counters become 15 and 20, and onEndScroll fires.
        mOnItemUpdated.Action(item, lastIndex);
        if (!self) return 0;
        ++firstIndex;
        ++lastIndex;
        // A list without ends has no end to report.
        if (mTotalCount >= 0 && lastIndex >= mTotalCount) {
            mOnEndScroll.Invoke();
            if (!self) return 0;
        }
        d = std::max(GetSize(item), 0.0f);
    }
    ShiftContent(-GetVector(d));
    return d;
}

float InfiniteScrollRect::NewItemAtStart() {
    // Needs a full constraint count of indices before the window: with a count of 3, firstIndex 2
    // is refused and 3 is allowed.
    if (mTotalCount >= 0 && firstIndex - contentConstraintCount() < 0) return 0;
    if (!content) return 0;
    Ref<InfiniteScrollRect> self(this);
    Ref<engine::Object> row(content->Owner());
    float d = 0;
    if (row->ChildCount() > 0) {
        // Here the counters change before the listener runs, as the item shows the new firstIndex:
        // counters 5 and 10 become 4 and 9, and the item gets 4.
        --firstIndex;
        --lastIndex;
        Ref<engine::Object> child = row->Child(row->ChildCount() - 1);
        child->SetAsFirstSibling();
        Ref<RectTransform> item = RectOf(child);
        mOnItemUpdated.Action(item, firstIndex);
        if (!self) return 0;
        d = std::max(GetSize(item), 0.0f);
    }
    ShiftContent(GetVector(d));
    return d;
}

bool InfiniteScrollRect::UpdateHorizontal(const Bounds& view, const Bounds& box) {
    bool moved = false;
    const auto atEnd = [this] { return NewItemAtEnd(); };
    const auto atStart = [this] { return NewItemAtStart(); };
    if (view.Max().x > box.Max().x)
        moved = ScrollItemLayout::MoveWhile(atEnd, [&](float, float total) {
                    return view.Max().x > box.Max().x + total;
                }) > 0 || moved;
    if (view.Min().x < box.Min().x)
        moved = ScrollItemLayout::MoveWhile(atStart, [&](float, float total) {
                    return view.Min().x < box.Min().x - total;
                }) > 0 || moved;
    return moved;
}

bool InfiniteScrollRect::UpdateVertical(const Bounds& view, const Bounds& box) {
    bool moved = false;
    const auto atEnd = [this] { return NewItemAtEnd(); };
    const auto atStart = [this] { return NewItemAtStart(); };
    // With the view's lower edge at -400 the limit is -600, so content ending at -500 already
    // brings in an item although it still covers the edge.
    if (box.Min().y > 1.5f * view.Min().y)
        moved = ScrollItemLayout::MoveWhile(atEnd, [&](float, float total) {
                    return view.Min().y < box.Min().y - total;
                }) > 0 || moved;
    if (box.Max().y < 1.5f * view.Max().y)
        moved = ScrollItemLayout::MoveWhile(atStart, [&](float, float total) {
                    return view.Max().y > box.Max().y + total;
                }) > 0 || moved;
    return moved;
}

bool InfiniteScrollRect::UpdateItem() {
    if (!content || content->Owner()->ChildCount() < mViewCount) return false;
    Ref<InfiniteScrollRect> self(this);
    if (RectTransform* view = ViewRect()) {
        const engine::Rect r = view->Rect();
        mViewBounds = Bounds(engine::Vector3(r.Center().x, r.Center().y, 0), engine::Vector3(r.width, r.height, 0));
    }
    UpdateBounds();
    const Bounds view = mViewBounds, box = contentBounds_;
    bool moved = false;
    if (isHorizontal())
        moved = UpdateHorizontal(view, box);
    else if (isVertical())
        moved = UpdateVertical(view, box);
    // The handle is tested before content, because content is a member and can't be read once a
    // listener has destroyed the view.
    if (!moved || !self || !content) return false;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    return true;
}

void InfiniteScrollRect::SetNormalizedPosition(float value, int axis) {
    ScrollRect::SetNormalizedPosition(value, axis);
    UpdateItem();
}

// Moves the content only: the counters and the items' indices stay, so this doesn't bring the list
// back to index 0.
void InfiniteScrollRect::ResetPosition() {
    if (!content) return;
    Vector2 position = content->anchoredPosition();
    if (horizontal)
        position.x = 0;
    else
        position.y = 0;
    content->SetAnchoredPosition(position);
}
