/*
 * Fits a rect to its layout sizes one axis at a time, and keeps a snapshot of the inputs so that
 * InputsChanged can tell whether they differ from the last TakeSnapshot.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayoutHorizontal() { HandleSelfFittingAlongAxis(0); }
void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rect = OwnRect();
    // An unconstrained axis is left untouched, so a size set elsewhere stands.
    if (fit == FitMode::Unconstrained || !rect) return;
    const LayoutInputs in = LayoutUtility::Get(Owner(), axis);
    rect->SetLayoutSize(axis, fit == FitMode::MinSize ? in.min : in.preferred);
}

bool ContentSizeFitter::InputsChanged() const {
    const RectTransform* rect = OwnRect();
    if (!rect) return false;
    const Rect parent = rect->ParentRect();
    return fitted_[0] != horizontalFit || fitted_[1] != verticalFit || parent.width != parentSize_.x ||
           parent.height != parentSize_.y || !self_.Same(Owner());
}

// Must record what InputsChanged compares; an input left out here would go on reading as changed.
void ContentSizeFitter::TakeSnapshot() {
    const RectTransform* rect = OwnRect();
    const Rect parent = rect ? rect->ParentRect() : Rect();
    parentSize_ = Vector2(parent.width, parent.height);
    fitted_[0] = horizontalFit;
    fitted_[1] = verticalFit;
    self_.Take(Owner());
}

} // namespace engine
