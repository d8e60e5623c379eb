#pragma once
// Turns the horizontal scroll view on its object into a pager over the content's children: a
// short, fast swipe turns one page, a slow drag is released onto the nearest page. A turn eases
// the normalised position toward the page frame by frame, then reports the page wrapped into
// the page range. With fewer than two pages there is nothing to turn: the pager stays put.
// A wrap-around list on the same object is initialised with it.
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "ui/scroll/ScrollEvent.h"

#include <cstdint>
#include <optional>

// The page a pager stands on.
using OnPageChangedEvent = ScrollEvent<int32_t>;

class InfiniteScrollSnap : public engine::Cloneable<InfiniteScrollSnap>,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    engine::Ref<engine::ScrollRect> scroll;
    // May run below 0 or past the last page; reports wrap it.
    int32_t currentPage = 0;
    // The page under the view at the last drag event.
    int32_t LastPage = 0;
    // Normalised distance between two pages: 1 / (pages - 1); 0 with fewer than two pages.
    float step = 0;
    // Fraction of the remaining distance a move covers per frame.
    float scrollSpeed = 0.2f;
    int32_t totalPages = 0;
    bool isScrolling = false;
    // Of the screen's width.
    float minQuickSwipeAmount = 0.05f;
    // In normalised position: a move within it has arrived.
    float movementTreshold = 0.002f;
    // Pixels and seconds of game time of the current drag.
    float accumulatedSwipe = 0;
    float accumulatedSwipeTime = 0;
    // Raised with the relative page after a move and at InitScroll, when set.
    std::optional<OnPageChangedEvent> OnCompleteEvent;

    void InitScroll(int32_t page);
    // One page on, unless a move runs; the target is taken before the page changes.
    void MoveRight();
    void MoveLeft();
    // The page (the current one without an argument) wrapped into 0 .. totalPages - 1.
    int32_t GetRelativePage() const { return GetRelativePage(currentPage); }
    int32_t GetRelativePage(int32_t nextPage) const;
    // Moves spread over frames, the first step at once: to the next (previous) page, or onto the
    // current page when aligning.
    engine::Routine MoveScrollRight(bool isAlignToCurrentPage);
    engine::Routine MoveScrollLeft(bool isAlignToCurrentPage);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnEnable() override;

private:
    bool CanTurn() const { return totalPages >= 2 && scroll; }
    void Run(engine::Routine routine);
    void Complete();
};
