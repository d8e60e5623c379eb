#pragma once
// Screens stacked along a vertical scroll view: screen i centres the content's child i in the
// view.
#include "engine/ui/PagingSnap.h"

#include <vector>

namespace engine {

class VerticalScrollSnap : public Cloneable<VerticalScrollSnap, PagingSnap> {
public:
    VerticalScrollSnap() = default;
    VerticalScrollSnap(const VerticalScrollSnap& other) = default;

    int startingScreen = 0;
    // Once a move lands, with its screen.
    UiEvent<int> onSelectionPageChanged;

    // Stands on the starting screen at once.
    void Init();
    // Lays the content out now and stands again on the current screen.
    void UpdateLayout();
    // With animation; a screen outside the children does nothing.
    void GoToScreen(int screen);
    // Detaches every child of the content and hands them back, not destroyed.
    std::vector<Ref<Object>> RemoveAllChildren();

protected:
    float PagePosition(int page) const override;
    int Axis() const override { return 1; }
    void Arrived(int page) override { onSelectionPageChanged.Invoke(page); }
};

} // namespace engine
