#pragma once
// Lays its children out in a row or a column, in the order of rectChildren. With child control,
// sizes move from min to preferred by one shared fraction while the inner size lies between the
// two totals; above the preferred total the extra goes by flexible share (force-expand makes a
// child's flexible at least 1); without control a child keeps its size; leftover space is placed
// by childAlignment. Across the axis controlled children take the inner size when forced or
// flexible, else their preferred size capped by it.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
    void AppendSettings(std::vector<float>& out) const override;

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand) const;
    float Spacing() const;

    // Per axis, the sizes CalcAlongAxis read of rectChildren, for the placing step after it.
    std::vector<ChildSizes> sizes_[2];
};

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace engine
