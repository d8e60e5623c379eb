#pragma once
// Sizes its own rect, per fitted axis, to the min or preferred size of its object's sources,
// about its pivot (a left-pivoted text grows to the right).
#include "engine/core/Enum.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

class ContentSizeFitter : public Cloneable<ContentSizeFitter, LayoutController> {
public:
    ENGINE_ENUM_IN_CLASS(FitMode, int, (Unconstrained, 0), (MinSize, 1), (PreferredSize, 2))

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    bool InputsChanged() const override;
    void TakeSnapshot() override;

private:
    void HandleSelfFittingAlongAxis(int axis);

    layout_detail::SourceState self_;
    Vector2 parentSize_;
    FitMode fitted_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace engine
