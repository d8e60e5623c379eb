#pragma once
// Base of the layout groups: padding, child alignment, the children it lays out and its totals.
// The base CalculateLayoutInputHorizontal collects the children (active, with a rect, not
// ignoring layout) in sibling order into rectChildren, which later steps of the same pass use:
// a subclass may reorder that list, or the siblings themselves, before the group measures.
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"

#include <utility>
#include <vector>

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

class LayoutGroup : public LayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    bool IsGroup() const override { return true; }

    // Totals of the last pass, per axis (0 horizontal, 1 vertical).
    float minWidth() const { return totalMin_[0]; }
    float preferredWidth() const { return totalPreferred_[0]; }
    float flexibleWidth() const { return totalFlexible_[0]; }
    float minHeight() const { return totalMin_[1]; }
    float preferredHeight() const { return totalPreferred_[1]; }
    float flexibleHeight() const { return totalFlexible_[1]; }
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }

protected:
    std::vector<Ref<RectTransform>> rectChildren;

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of `requiredSpaceWithoutPadding` starts on the axis, from the rect's left or
    // top edge, placed by childAlignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // The same, with the own rect's size on the axis (RectSize) read once by the caller.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding, float rectSize) const;
    float GetAlignmentOnAxis(int axis) const;
    // Drives a child: anchors to the top left, size and position from the parent's edge.
    static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size);
    // Places a child without changing its size.
    static void SetChildPositionAlongAxis(RectTransform* child, int axis, float position);
    // The own rect's size on the axis (finite, never negative).
    float RectSize(int axis) const;
    float Padding(int axis) const;

    // A child's source components, from the last pass's record while they are unchanged.
    LayoutSources SourcesOf(const RectTransform* child) const;

    friend class LayoutRebuilder;
    // Whether every child stands where the last pass left it (its anchored position unchanged).
    bool ChildrenWhereLeft() const;

    // Fields of the subclass, compared between passes.
    virtual void AppendSettings(std::vector<float>& out) const;
    bool InputsChanged() const override;
    void TakeSnapshot() override;

private:
    float totalMin_[2] = {};
    float totalPreferred_[2] = {};
    float totalFlexible_[2] = {};
    // What the last pass read.
    std::vector<layout_detail::SourceState> children_;
    // This pass's children with their sources, found when the children are collected.
    std::vector<std::pair<const RectTransform*, LayoutSources>> passSources_;
    mutable size_t hint_ = 0;
    mutable size_t passHint_ = 0;

    LayoutSources RecordedSources(const RectTransform* child) const;
    Vector2 ownSize_;
    mutable std::vector<float> settingsScratch_;
    std::vector<float> settings_;
};

} // namespace engine
