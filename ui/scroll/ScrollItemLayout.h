#pragma once
// The measures the recycling scroll views share: the content's layout groups (looked up until
// found, then kept), the spacing along the scroll axis and the grid's constraint count (each
// computed once and kept), and the room an item takes along the axis.
#include "engine/core/Vector2.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"

#include <cstdint>

class ScrollItemLayout {
public:
    // The view's scrolling axis: only one of its two directions allowed, else neither.
    enum class Axis { Neither, Horizontal, Vertical };
    static Axis AxisOf(const engine::ScrollRect& view);

    engine::Ref<engine::HorizontalLayoutGroup> mHLayout;
    engine::Ref<engine::VerticalLayoutGroup> mVLayout;
    engine::Ref<engine::GridLayoutGroup> mGLayout;
    // −1 until computed.
    float mContentSpacing = -1;
    // Below 1 until computed.
    int32_t mContentConstraintCount = 0;

    engine::Ref<engine::HorizontalLayoutGroup> horisontalLayout(const engine::ScrollRect& view);
    engine::Ref<engine::VerticalLayoutGroup> vertialLayout(const engine::ScrollRect& view);
    engine::Ref<engine::GridLayoutGroup> gridLayout(const engine::ScrollRect& view);

    // A vertical group's spacing wins over a horizontal one's; a grid's spacing along the axis
    // wins over both. 0 without a content.
    float contentSpacing(const engine::ScrollRect& view);
    // The grid's constraint count (a count below 1 counts as 1, as the grid takes it); 1 without
    // a grid. A flexible grid is warned about once.
    int32_t contentConstraintCount(const engine::ScrollRect& view);

    // Spacing plus the item's cell or preferred size along the axis; the spacing alone for a
    // view of neither axis.
    float GetSize(const engine::ScrollRect& view, const engine::Ref<engine::RectTransform>& item);
    // −v.x horizontally, v.y vertically, else 0.
    static float GetDimension(Axis axis, engine::Vector2 v);
    // (−d, 0) horizontally, (0, d) vertically, else (0, 0).
    static engine::Vector2 GetVector(Axis axis, float d);

    // Moves items round one at a time with `step` (the room the move took; 0 or less when none
    // moved) while `more(first, total)` holds, `first` being the room of the first move and
    // `total` that of all so far; the room moved in all.
    template <class Step, class More>
    static float MoveWhile(Step step, More more) {
        const float first = step();
        float total = first;
        while (total > 0 && more(first, total)) {
            const float d = step();
            total += d;
            if (!(d > 0)) break;
        }
        return total;
    }
};
