/*
 * Pages a horizontal scroll view by easing its normalised position toward multiples of step.
 * InitScroll counts the children and derives step, so it must run again when the number of pages
 * changes. Buttons and quick swipes go through MoveLeft and MoveRight, slow drags through the
 * aligning form of the same routines, and a routine that runs to its end reports through Complete.
 * isScrolling keeps turns from overlapping, and a new drag cancels a running move.
 */
#include "ui/scroll/InfiniteScrollSnap.h"

#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WrapAroundList.h"

#include <cmath>

void InfiniteScrollSnap::InitScroll(int32_t page) {
    scroll = GetComponent<engine::ScrollRect>();
    totalPages = scroll && scroll->content ? scroll->content->Owner()->ChildCount() : 0;
    // 1 / (pages - 1) has no meaning below two pages.
    step = totalPages >= 2 ? 1.0f / static_cast<float>(totalPages - 1) : 0.0f;
    Complete();
    // Page 0 leaves currentPage and the scroll position as they were, so enabling the object again
    // doesn't jump to the first page.
    if (page > 0) {
        currentPage = page;
        if (CanTurn()) scroll->SetHorizontalNormalizedPosition(step * static_cast<float>(page));
    }
    if (auto wrap = GetComponent<engine::WrapAroundList>()) wrap->Init();
}

int32_t InfiniteScrollSnap::GetRelativePage(int32_t nextPage) const {
    const int32_t p = nextPage;
    const int32_t r = totalPages != 0 ? p % totalPages : p;
    // The remainder keeps the sign of p: with 5 pages, -1 gives -1 and wraps to 4. -5 gives 0,
    // which must stay 0, as adding 5 would leave the range.
    if (p < 0) return r != 0 ? r + totalPages : 0;
    if (p >= totalPages) return r;
    return p;
}

void InfiniteScrollSnap::Complete() {
    if (OnCompleteEvent) OnCompleteEvent->Invoke(GetRelativePage());
}

void InfiniteScrollSnap::Run(engine::Routine routine) {
    engine::StartRoutine(engine::Ref<engine::Component>(this), std::move(routine));
}

engine::Routine InfiniteScrollSnap::MoveScrollRight(bool isAlignToCurrentPage) {
    isScrolling = true;
    const float target = step * static_cast<float>(isAlignToCurrentPage ? currentPage : currentPage + 1);
    // Each frame covers a fraction of what remains, so the target is approached but not hit, and
    // the threshold ends the loop. At 0.2, a distance of 0.25 shrinks to 0.2, then 0.16. The pace
    // follows the frame rate, and a scrollSpeed of 0 would never arrive.
    while (scroll && scroll->horizontalNormalizedPosition() < target - movementTreshold) {
        const float position = scroll->horizontalNormalizedPosition();
        scroll->SetHorizontalNormalizedPosition(position + (target - position) * engine::Math::Clamp01(scrollSpeed));
        co_await engine::NextFrame();
    }
    isScrolling = false;
    Complete();
}

engine::Routine InfiniteScrollSnap::MoveScrollLeft(bool isAlignToCurrentPage) {
    isScrolling = true;
    const float target = step * static_cast<float>(isAlignToCurrentPage ? currentPage : currentPage - 1);
    while (scroll && scroll->horizontalNormalizedPosition() > target + movementTreshold) {
        const float position = scroll->horizontalNormalizedPosition();
        scroll->SetHorizontalNormalizedPosition(position + (target - position) * engine::Math::Clamp01(scrollSpeed));
        co_await engine::NextFrame();
    }
    isScrolling = false;
    Complete();
}

void InfiniteScrollSnap::MoveRight() {
    if (isScrolling || !CanTurn()) return;
    // The routine reads currentPage as it starts, so the page changes afterwards; the other order
    // would aim two pages on.
    Run(MoveScrollRight(false));
    currentPage += 1;
}

void InfiniteScrollSnap::MoveLeft() {
    if (isScrolling || !CanTurn()) return;
    Run(MoveScrollLeft(false));
    currentPage -= 1;
}

void InfiniteScrollSnap::OnBeginDrag(engine::PointerEventData&) {
    engine::StopAllRoutines(engine::Ref<engine::Component>(this));
    // A stopped routine never reaches its own reset, and a flag left set would block dragging and
    // turning.
    isScrolling = false;
}

void InfiniteScrollSnap::OnDrag(engine::PointerEventData& eventData) {
    if (isScrolling) return;
    accumulatedSwipe += eventData.delta.x;
    accumulatedSwipeTime += engine::Time::DeltaTime();
    if (!CanTurn()) return;
    // CanTurn has ruled out a step of 0. With 5 pages, position 0.6 / 0.25 = 2.4 gives page 2.
    const int32_t p = static_cast<int32_t>(engine::Math::RoundHalfEven(scroll->horizontalNormalizedPosition() / step));
    if (p != LastPage) currentPage = p;
    LastPage = p;
}

void InfiniteScrollSnap::OnEndDrag(engine::PointerEventData&) {
    if (!isScrolling && CanTurn()) {
        const float width = static_cast<float>(engine::Screen::Width());
        const float swipe = std::fabs(accumulatedSwipe);
        // On a screen 1000 wide, a quick swipe is more than 50 and less than 400 pixels within
        // 0.15 seconds. Dragging to the right turns to the page on the left.
        if (swipe > minQuickSwipeAmount * width && swipe < 0.4f * width && accumulatedSwipeTime < 0.15f) {
            if (accumulatedSwipe > 0)
                MoveLeft();
            else if (accumulatedSwipe < 0)
                MoveRight();
        } else {
            const float position = scroll->horizontalNormalizedPosition();
            const float page = step * static_cast<float>(currentPage);
            if (position < page)
                Run(MoveScrollRight(true));
            else if (position > page)
                Run(MoveScrollLeft(true));
        }
    }
    accumulatedSwipe = 0;
    accumulatedSwipeTime = 0;
}

void InfiniteScrollSnap::OnEnable() {
    // A move cut short may have left the flag set, which would refuse all further turns.
    isScrolling = false;
    InitScroll(0);
}
