#pragma once
// A scroll view whose content never runs out: its children are a ring of items, and as the
// content passes one end of the view the item at the other end moves over, the content shifting
// by that item's size so nothing moves on the screen. No index is kept; onItemUpdated hands
// each moved item to its owner. Dragging, inertia, elasticity and scroll bars are the base's.
//
//   ring->content children filled, then ring->Initialize();
//   ring->onItemUpdated() + LoopScrollRect::ItemUpdateEvent::Listener([](Ref<RectTransform> item) { ... });
#include "engine/core/Bounds.h"
#include "ui/scroll/ScrollEvent.h"
#include "ui/scroll/ScrollItemLayout.h"

#include <cstdint>

class LoopScrollRect : public engine::Cloneable<LoopScrollRect, engine::ScrollRect> {
public:
    using ItemUpdateEvent = ScrollEvent<engine::Ref<engine::RectTransform>>;
    using DragEvent = ScrollEvent<>;

    // While set, drags are ignored entirely (no base handling, no drag events).
    bool blockDrag = false;

    ItemUpdateEvent& onItemUpdated() { return mOnItemUpdated; }
    void SetOnItemUpdated(ItemUpdateEvent event) { mOnItemUpdated = std::move(event); }
    DragEvent& onDragBegin() { return mOnDragBegin; }
    void SetOnDragBegin(DragEvent event) { mOnDragBegin = std::move(event); }
    DragEvent& onDragEnd() { return mOnDragEnd; }
    void SetOnDragEnd(DragEvent event) { mOnDragEnd = std::move(event); }

    engine::Ref<engine::HorizontalLayoutGroup> horisontalLayout() { return mLayout.horisontalLayout(*this); }
    engine::Ref<engine::VerticalLayoutGroup> vertialLayout() { return mLayout.vertialLayout(*this); }
    engine::Ref<engine::GridLayoutGroup> gridLayout() { return mLayout.gridLayout(*this); }
    float contentSpacing() { return mLayout.contentSpacing(*this); }
    int32_t contentConstraintCount() { return mLayout.contentConstraintCount(*this); }
    // Horizontal and not vertical, or the reverse; a view of both or neither never recycles.
    bool isHorizontal() const { return ScrollItemLayout::AxisOf(*this) == ScrollItemLayout::Axis::Horizontal; }
    bool isVertical() const { return ScrollItemLayout::AxisOf(*this) == ScrollItemLayout::Axis::Vertical; }
    // Items in the ring: the content's child count at Initialize, 0 before.
    int32_t totalCount() const { return mTotalCount; }

    // After filling the content: counts the items and makes each report its anchored size to
    // the layout (a layout element's preferred width and height).
    void Initialize();
    // One recycling pass at both ends; true when an item moved.
    bool UpdateItem();
    // At least one item from the start to the end (or the reverse), without the entry test.
    void ForceUpdateNextItem();
    void ForceUpdatePrevItem();
    // The content's end (start) edge within 1 unit of the view's, as of the last pass.
    bool IsLastItem() const;
    bool IsFirstItem() const;
    // One item moved; the distance the content shifted (0 when nothing moved).
    float NewItemAtEnd();
    float NewItemAtStart();

    float GetSize(const engine::Ref<engine::RectTransform>& item) { return mLayout.GetSize(*this, item); }
    float GetDimension(engine::Vector2 v) const { return ScrollItemLayout::GetDimension(ScrollItemLayout::AxisOf(*this), v); }
    engine::Vector2 GetVector(float value) const { return ScrollItemLayout::GetVector(ScrollItemLayout::AxisOf(*this), value); }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    // Every move of the content (drag, coasting, spring back) runs a pass at once.
    void SetContentAnchoredPosition(engine::Vector2 position) override;
    // The base's; then the bounds are refreshed and no item moves.
    void SetNormalizedPosition(float value, int axis) override;

private:
    ItemUpdateEvent mOnItemUpdated;
    DragEvent mOnDragBegin, mOnDragEnd;
    ScrollItemLayout mLayout;
    int32_t mTotalCount = 0;
    engine::Bounds mViewBounds;

    void RefreshBounds();
    // The content moved by delta, with the drag's start and the last frame's position.
    void ShiftContent(engine::Vector2 delta);
    bool UpdateHorizontal(const engine::Bounds& view, const engine::Bounds& content, bool entryTest, bool end, bool start);
    bool UpdateVertical(const engine::Bounds& view, const engine::Bounds& content, bool entryTest, bool end, bool start);
    void Rebuild();
};
