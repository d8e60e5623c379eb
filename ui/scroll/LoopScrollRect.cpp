/*
 * Keeps the children of a scroll view's content turning as a ring. A move of the content enters
 * through SetContentAnchoredPosition, and UpdateItem then refreshes the bounds, moves items at the
 * uncovered edge and rebuilds the layout. The forced variants take the same path for one end and
 * skip the entry test. Each moved item shifts the content by its size, and the drag state shifts
 * with it. Initialize should run once the content is filled, as NewItemAtEnd refuses to move
 * anything while the count is 0.
 */
#include "ui/scroll/LoopScrollRect.h"

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Bounds;
using engine::Ref;
using engine::RectTransform;
using engine::Vector2;

float R(float x) { return engine::Math::RoundHalfEven(x); }

Ref<RectTransform> RectOf(const Ref<engine::Object>& object) {
    return object ? Ref<RectTransform>::Cast(object->transform()) : Ref<RectTransform>();
}

} // namespace

void LoopScrollRect::Initialize() {
    mTotalCount = 0;
    if (!content) return;
    Ref<engine::Object> row(content->Owner());
    mTotalCount = row->ChildCount();
    for (int i = 0; i < mTotalCount && i < row->ChildCount(); ++i) {
        Ref<engine::Object> child = row->Child(i);
        Ref<RectTransform> rect = RectOf(child);
        if (!rect) continue;
        Ref<engine::LayoutElement> element = child->GetComponent<engine::LayoutElement>();
        if (!element) element = child->AddComponent<engine::LayoutElement>();
        // Fixes the item's present size as its preferred size, so the layout has a figure to work
        // with wherever the item lands in the ring. An existing layout element is reused and its
        // preferred size overwritten.
        element->preferredWidth = rect->sizeDelta().x;
        element->preferredHeight = rect->sizeDelta().y;
    }
}

void LoopScrollRect::RefreshBounds() {
    if (RectTransform* view = ViewRect()) {
        const engine::Rect r = view->Rect();
        mViewBounds = Bounds(engine::Vector3(r.Center().x, r.Center().y, 0), engine::Vector3(r.width, r.height, 0));
    }
    UpdateBounds();
}

void LoopScrollRect::ShiftContent(Vector2 delta) {
    if (!content) return;
    // Sets the position on the content itself, not through SetContentAnchoredPosition, which would
    // start another pass inside the running one.
    content->SetAnchoredPosition(content->anchoredPosition() + delta);
    contentStartPosition_ += delta;
    ShiftPreviousPosition(delta);
}

float LoopScrollRect::NewItemAtEnd() {
    if (mTotalCount < 1 || !content) return 0;
    Ref<LoopScrollRect> self(this);
    Ref<engine::Object> row(content->Owner());
    float d = 0;
    if (row->ChildCount() > 0) {
        Ref<engine::Object> child = row->Child(0);
        child->SetAsLastSibling();
        Ref<RectTransform> item = RectOf(child);
        mOnItemUpdated.Invoke(item);
        if (!self) return 0;
        // Measured after the listener, which may have resized the item. A negative size counts as
        // 0, so the shift can't turn round.
        d = std::max(GetSize(item), 0.0f);
    }
    ShiftContent(-GetVector(d));
    return d;
}

float LoopScrollRect::NewItemAtStart() {
    contentConstraintCount();
    if (!content) return 0;
    Ref<LoopScrollRect> self(this);
    Ref<engine::Object> row(content->Owner());
    float d = 0;
    if (row->ChildCount() > 0) {
        Ref<engine::Object> child = row->Child(row->ChildCount() - 1);
        child->SetAsFirstSibling();
        Ref<RectTransform> item = RectOf(child);
        mOnItemUpdated.Invoke(item);
        if (!self) return 0;
        d = std::max(GetSize(item), 0.0f);
    }
    ShiftContent(GetVector(d));
    return d;
}

// The horizontal half margin uses the first moved item's size throughout.
bool LoopScrollRect::UpdateHorizontal(const Bounds& view, const Bounds& box, bool entryTest, bool end, bool start) {
    bool moved = false;
    const auto atEnd = [this] { return NewItemAtEnd(); };
    const auto atStart = [this] { return NewItemAtStart(); };
    // Rounding keeps differences below a unit from moving items: 500.3 against 499.8 compares 500
    // with 500 and does nothing. Without the entry test, an end is worked on even when the content
    // covers it.
    if (end && (!entryTest || R(view.Max().x) > R(box.Max().x)))
        moved = ScrollItemLayout::MoveWhile(atEnd, [&](float first, float total) {
                    // Stops once the gap is half an item or less. With the view ending at 500, the
                    // content at 360 and items of 100, one move gives 450 > 460, which fails, and
                    // the gap of 40 is left for a later pass.
                    return view.Max().x - first / 2 > box.Max().x + total;
                }) > 0 || moved;
    if (start && (!entryTest || R(view.Min().x) < R(box.Min().x)))
        moved = ScrollItemLayout::MoveWhile(atStart, [&](float first, float total) {
                    return view.Min().x + first / 2 < box.Min().x - total;
                }) > 0 || moved;
    return moved;
}

bool LoopScrollRect::UpdateVertical(const Bounds& view, const Bounds& box, bool entryTest, bool end, bool start) {
    bool moved = false;
    const auto atEnd = [this] { return NewItemAtEnd(); };
    const auto atStart = [this] { return NewItemAtStart(); };
    if (end && (!entryTest || R(view.Min().y) < R(box.Min().y)))
        moved = ScrollItemLayout::MoveWhile(atEnd, [&](float, float total) {
                    // The end is the lower edge here, and there is no half margin. With the view
                    // at -400, the content at -330 and items of 50, the edge goes to -380 and then
                    // -430, so two items move.
                    return view.Min().y < box.Min().y - total;
                }) > 0 || moved;
    if (start && (!entryTest || R(view.Max().y) > R(box.Max().y)))
        moved = ScrollItemLayout::MoveWhile(atStart, [&](float, float total) {
                    return view.Max().y > box.Max().y + total;
                }) > 0 || moved;
    return moved;
}

void LoopScrollRect::Rebuild() {
    if (!content) return;
    // The sibling order has changed but the items still stand at their old places, so the layout
    // is rebuilt before the canvases are updated.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    engine::Canvas::ForceUpdateCanvases();
}

bool LoopScrollRect::UpdateItem() {
    if (!content) return false;
    Ref<LoopScrollRect> self(this);
    RefreshBounds();
    // Copies, because a listener may start a nested pass that overwrites both members, while the
    // totals in the loops count from the bounds at the start of this pass.
    const Bounds view = mViewBounds, box = contentBounds_;
    bool moved = false;
    if (isHorizontal())
        moved = UpdateHorizontal(view, box, true, true, true);
    else if (isVertical())
        moved = UpdateVertical(view, box, true, true, true);
    // A pass without a move skips the rebuild, which keeps small content moves cheap.
    if (!moved || !self) return false;
    Rebuild();
    return true;
}

void LoopScrollRect::ForceUpdateNextItem() {
    if (!content) return;
    Ref<LoopScrollRect> self(this);
    RefreshBounds();
    bool moved = false;
    // The flags stand for no entry test, the end side on and the start side off;
    // ForceUpdatePrevItem swaps the last two.
    if (isHorizontal())
        moved = UpdateHorizontal(mViewBounds, contentBounds_, false, true, false);
    else if (isVertical())
        moved = UpdateVertical(mViewBounds, contentBounds_, false, true, false);
    if (moved && self) Rebuild();
}

void LoopScrollRect::ForceUpdatePrevItem() {
    if (!content) return;
    Ref<LoopScrollRect> self(this);
    RefreshBounds();
    bool moved = false;
    if (isHorizontal())
        moved = UpdateHorizontal(mViewBounds, contentBounds_, false, false, true);
    else if (isVertical())
        moved = UpdateVertical(mViewBounds, contentBounds_, false, false, true);
    if (moved && self) Rebuild();
}

bool LoopScrollRect::IsLastItem() const {
    // A ring has no real last item, so this only tells whether the edges line up. With the view
    // ending at 500, a content edge at 499.5 passes and one at 501.5 doesn't. The view bounds date
    // from the latest RefreshBounds.
    if (isHorizontal())
        return contentBounds_.Max().x >= mViewBounds.Max().x - 1 && contentBounds_.Max().x <= mViewBounds.Max().x + 1;
    if (isVertical())
        return contentBounds_.Min().y >= mViewBounds.Min().y - 1 && contentBounds_.Min().y <= mViewBounds.Min().y + 1;
    return false;
}

bool LoopScrollRect::IsFirstItem() const {
    if (isHorizontal())
        return contentBounds_.Min().x >= mViewBounds.Min().x - 1 && contentBounds_.Min().x <= mViewBounds.Min().x + 1;
    // Vertically the start is the upper edge, so the maxima are compared here and the minima in
    // IsLastItem.
    if (isVertical())
        return contentBounds_.Max().y >= mViewBounds.Max().y - 1 && contentBounds_.Max().y <= mViewBounds.Max().y + 1;
    return false;
}

void LoopScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!content) return;
    const Vector2 before = content->anchoredPosition();
    ScrollRect::SetContentAnchoredPosition(position);
    // Compares the position the content really took, not the argument, so a call that leaves the
    // content in place runs no pass.
    if (content && content->anchoredPosition() != before) UpdateItem();
}

void LoopScrollRect::SetNormalizedPosition(float value, int axis) {
    ScrollRect::SetNormalizedPosition(value, axis);
    // Lets IsFirstItem and IsLastItem answer for the new position although no item has moved.
    if (content) RefreshBounds();
}

void LoopScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    if (blockDrag) return;
    ScrollRect::OnBeginDrag(eventData);
    mOnDragBegin.Invoke();
}

void LoopScrollRect::OnDrag(engine::PointerEventData& eventData) {
    if (blockDrag) return;
    ScrollRect::OnDrag(eventData);
}

void LoopScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    if (blockDrag) return;
    Ref<LoopScrollRect> self(this);
    // Listeners hear of the release before the base handles it. One of them may destroy the view,
    // hence the handle test before the base call.
    mOnDragEnd.Invoke();
    if (self) ScrollRect::OnEndDrag(eventData);
}
