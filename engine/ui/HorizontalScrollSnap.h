#pragma once
// Pages side by side along a horizontal scroll view (the pages are the content's children): it
// stands on its starting page at start, then calls onStart.
#include "engine/ui/PagingSnap.h"

#include <functional>

namespace engine {

class HorizontalScrollSnap : public Cloneable<HorizontalScrollSnap, PagingSnap> {
public:
    HorizontalScrollSnap() = default;
    HorizontalScrollSnap(const HorizontalScrollSnap& other) = default;

    int startingPage = 0;
    // 0: the view's width.
    float pageWidth = 0;
    // Once a move lands, with its page.
    UiEvent<int> onPageChanged;
    // At the end of Init.
    std::function<void()> onStart;

    // Stands on the starting page at once, then calls onStart.
    void Init();
    // 0 <= page < PageCount(): it becomes the starting page and a move goes there.
    void ChangePage(int page);
    // Stop at the ends.
    void NextPage();
    void PreviousPage();
    // Stands on the starting page at once, stopping any move.
    void Reset();
    float PageWidth() const;

    void Start() override;

protected:
    float PagePosition(int page) const override;
    int Axis() const override { return 0; }
    void Arrived(int page) override { onPageChanged.Invoke(page); }
};

} // namespace engine
