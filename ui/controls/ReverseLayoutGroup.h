#pragma once
// Layout groups that place their children in the reverse of their sibling order; the sibling
// order itself is left as it is.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

class ReverseHorizontalLayoutGroup
    : public engine::Cloneable<ReverseHorizontalLayoutGroup, engine::HorizontalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override;
};

class ReverseVerticalLayoutGroup : public engine::Cloneable<ReverseVerticalLayoutGroup, engine::VerticalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override;
};
