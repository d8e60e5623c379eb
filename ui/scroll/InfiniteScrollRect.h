#pragma once
// A scroll view over a long indexed list that keeps a window of item objects: as the content
// scrolls, the item leaving one end moves to the other and is handed to onItemUpdated with the
// list index it must now show. firstIndex is the index of the first child, lastIndex one past
// that of the last; the end side stops at totalCount (a negative count: a list without ends)
// and onEndScroll reports the move that reaches it.
//
//   fill the content with initCount items showing 0 .. initCount - 1, then
//   scroll->OnStart(initCount, totalCount);
#include "engine/core/Bounds.h"
#include "ui/scroll/ScrollEvent.h"
#include "ui/scroll/ScrollItemLayout.h"

#include <cstdint>

class InfiniteScrollRect : public engine::Cloneable<InfiniteScrollRect, engine::ScrollRect> {
public:
    class ItemUpdateEvent : public ScrollEvent<engine::Ref<engine::RectTransform>, int32_t> {
    public:
        void Action(engine::Ref<engine::RectTransform> item, int32_t realIndex) { Invoke(std::move(item), realIndex); }
    };
    using EndScroll = ScrollEvent<>;

    int32_t firstIndex = 0;
    int32_t lastIndex = 0;

    ItemUpdateEvent& onItemUpdated() { return mOnItemUpdated; }
    void SetOnItemUpdated(ItemUpdateEvent event) { mOnItemUpdated = std::move(event); }
    EndScroll& onEndScroll() { return mOnEndScroll; }
    void SetOnEndScroll(EndScroll event) { mOnEndScroll = std::move(event); }

    engine::Ref<engine::HorizontalLayoutGroup> horisontalLayout() { return mLayout.horisontalLayout(*this); }
    engine::Ref<engine::VerticalLayoutGroup> vertialLayout() { return mLayout.vertialLayout(*this); }
    engine::Ref<engine::GridLayoutGroup> gridLayout() { return mLayout.gridLayout(*this); }
    float contentSpacing() { return mLayout.contentSpacing(*this); }
    int32_t contentConstraintCount() { return mLayout.contentConstraintCount(*this); }
    bool isHorizontal() const { return ScrollItemLayout::AxisOf(*this) == ScrollItemLayout::Axis::Horizontal; }
    bool isVertical() const { return ScrollItemLayout::AxisOf(*this) == ScrollItemLayout::Axis::Vertical; }
    int32_t viewCount() const { return mViewCount; }
    void SetViewCount(int32_t value) { mViewCount = value; }
    int32_t totalCount() const { return mTotalCount; }
    void SetTotalCount(int32_t value) { mTotalCount = value; }

    // The window holds initCount items showing 0 .. initCount - 1 of a list of totalCount; from
    // now on every value change of the view runs a pass.
    void OnStart(int32_t initCount, int32_t totalCount);
    void Resize(int32_t totalCount) { mTotalCount = totalCount; }
    // The value-changed listener.
    void OnScroll(engine::Vector2 position);
    // One pass at both ends; true when an item moved. None until the content holds a window.
    bool UpdateItem();
    bool UpdateHorizontal(const engine::Bounds& view, const engine::Bounds& content);
    // The entry tests scale the view's edges by 1.5: a margin of half the view's height split
    // between the ends by the view's pivot, so items come in before the edge shows.
    bool UpdateVertical(const engine::Bounds& view, const engine::Bounds& content);
    // One item moved with its new index; the distance the content shifted (0 when refused).
    float NewItemAtEnd();
    float NewItemAtStart();
    // The content back to 0 along x when horizontal scrolling is allowed, else along y.
    void ResetPosition();

    float GetSize(const engine::Ref<engine::RectTransform>& item) { return mLayout.GetSize(*this, item); }
    float GetDimension(engine::Vector2 v) const { return ScrollItemLayout::GetDimension(ScrollItemLayout::AxisOf(*this), v); }
    engine::Vector2 GetVector(float value) const { return ScrollItemLayout::GetVector(ScrollItemLayout::AxisOf(*this), value); }

protected:
    // The base's; then a pass.
    void SetNormalizedPosition(float value, int axis) override;

private:
    ItemUpdateEvent mOnItemUpdated;
    EndScroll mOnEndScroll;
    ScrollItemLayout mLayout;
    int32_t mViewCount = 0;
    int32_t mTotalCount = 0;
    engine::Bounds mViewBounds;
    int scrollToken_ = 0;

    void ShiftContent(engine::Vector2 delta);
};
