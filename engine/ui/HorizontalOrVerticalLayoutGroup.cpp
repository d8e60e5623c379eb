/*
 * Lays children out in a line with two passes per axis: measuring combines their sizes into the
 * group's totals, placing turns the rect's size into a slot for each child. The row and column
 * classes only choose the direction; the same two routines serve both and test whether the axis in
 * hand runs along the line or across it. Measured sizes are kept per axis and paired with
 * rectChildren by index, so measuring comes before placing.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/Math.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

float HorizontalOrVerticalLayoutGroup::Spacing() const {
    return LayoutUtility::Sanitize(spacing, Owner(), "spacing", true);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child,
                                                                                           int axis, bool controlSize,
                                                                                           bool forceExpand) const {
    ChildSizes sizes{};
    if (controlSize) {
        const LayoutInputs in = LayoutUtility::Get(child->Owner(), axis, SourcesOf(child));
        sizes = {in.min, in.preferred, in.flexible};
    } else {
        const Vector2 delta = child->sizeDelta();
        const float own = LayoutUtility::Sanitize(axis == 0 ? delta.x : delta.y, child->Owner(),
                                                  axis == 0 ? "width" : "height");
        // Min and preferred are both the child's own size, so no shortage of room can shrink its
        // slot below it.
        sizes = {own, own, 0};
    }
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = Padding(axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float gap = Spacing();
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    // True when the axis lies across the line: axis 1 for a row, axis 0 for a column.
    const bool alongOtherAxis = isVertical != (axis == 1);
    std::vector<ChildSizes>& sizes = sizes_[axis];
    sizes.clear();
    for (size_t i = 0; i < rectChildren.size(); ++i) {
        RectTransform* child = rectChildren[i].Get();
        // A child that is gone still gets an entry, so that sizes[i] and rectChildren[i] stay
        // paired when placing.
        sizes.push_back(child ? GetChildSizes(child, axis, controlSize, forceExpand) : ChildSizes{});
        if (!child) continue;
        const ChildSizes& s = sizes.back();
        if (alongOtherAxis) {
            // Across the line children share the same room, so the largest one decides; along it
            // their sizes add up.
            totalMin = std::max(s.min + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + gap;
            totalPreferred += s.preferred + gap;
            totalFlexible += s.flexible;
        }
    }
    if (!alongOtherAxis && !rectChildren.empty()) {
        // The loop adds a gap after each child, one more than lies between them. Children of 50
        // and 70 with gap 10 and no padding: 140 - 10 = 130.
        totalMin -= gap;
        totalPreferred -= gap;
    }
    // Keeps min <= preferred, on which the fraction in the placing step relies.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = RectSize(axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    // The sizes of the measuring step, unless the list changed since.
    std::vector<ChildSizes>& sizes = sizes_[axis];
    if (sizes.size() != rectChildren.size()) {
        sizes.clear();
        for (const auto& c : rectChildren)
            sizes.push_back(c ? GetChildSizes(c.Get(), axis, controlSize, forceExpand) : ChildSizes{});
    }
    if (alongOtherAxis) {
        const float innerSize = size - Padding(axis);
        for (size_t i = 0; i < rectChildren.size(); ++i) {
            RectTransform* child = rectChildren[i].Get();
            if (!child) continue;
            const ChildSizes& s = sizes[i];
            // Capped at the preferred size, or at the rect for a flexible child, and never below
            // min. Inner size 80, min 20, preferred 50: 50 without flexibility, 80 with it. The
            // inner max keeps the bounds in order when preferred is below min.
            const float required = std::clamp(innerSize, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            const float startOffset = GetStartOffset(axis, required, size);
            if (controlSize) {
                SetChildAlongAxis(child, axis, startOffset, required);
            } else {
                // The child keeps its size and only moves within its slot: slot 100, child 60,
                // alignment 0.5 gives (100 - 60) * 0.5 = 20.
                const float offsetInCell = (required - s.preferred) * alignmentOnAxis;
                SetChildPositionAlongAxis(child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }
    const float gap = Spacing();
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0;
    // TotalPreferred already contains padding and gaps, hence the comparison with the full size.
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        // With nothing to stretch, the whole block is shifted by the alignment. Otherwise the
        // surplus is shared: 60 over flexible shares of 1 and 2 gives a multiplier of 20, so 20
        // and 40 more.
        if (TotalFlexible(axis) == 0)
            pos = GetStartOffset(axis, TotalPreferred(axis) - Padding(axis), size);
        else
            itemFlexibleMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0;
    // Totals of 100 and 200 in a size of 150 give 0.5, so a child with min 40 and preferred 80
    // gets 60. Equal totals would divide by zero.
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp = Math::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (size_t i = 0; i < rectChildren.size(); ++i) {
        RectTransform* child = rectChildren[i].Get();
        if (!child) continue;
        const ChildSizes& s = sizes[i];
        // When the totals differ, a surplus means the fraction has reached 1: children first grow
        // to preferred, then share the extra.
        const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - s.preferred) * alignmentOnAxis;
            SetChildPositionAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child leaves the
        // rest of its slot empty.
        pos += childSize + gap;
    }
}

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<float>& out) const {
    LayoutGroup::AppendSettings(out);
    out.push_back(spacing);
    // Four switches packed as bits of one number: all on gives 1 + 2 + 4 + 8 = 15.
    out.push_back(static_cast<float>((childForceExpandWidth ? 1 : 0) | (childForceExpandHeight ? 2 : 0) |
                                     (childControlWidth ? 4 : 0) | (childControlHeight ? 8 : 0)));
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

// For a column axis 0 lies across the line, so the widest child sets the width.
void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

} // namespace engine
