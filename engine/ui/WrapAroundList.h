#pragma once
// Keeps the children of a scroll view's content in an endless row: after Init, a child more
// than half the row's length away from the view's centre moves to the other end of the row.
#include "engine/core/Object.h"

namespace engine {

class ScrollRect;

class WrapAroundList : public Cloneable<WrapAroundList> {
public:
    // The scroll view on the same object when none is set.
    Ref<ScrollRect> scrollRect;

    // Measures the row: the children's count times the distance between the first two (the
    // first child's size when alone). Call it again after the children change.
    void Init();
    bool IsInitialized() const { return rowLength_ > 0; }
    float RowLength() const { return rowLength_; }

    void LateUpdate() override;

private:
    float rowLength_ = 0;
    int axis_ = 0;

    ScrollRect* View() const;
    void Wrap();
};

} // namespace engine
