#pragma once
// Base of the paging snaps over a scroll view: a release turns one page on a quick swipe (more
// than 10 % of a page within 0.3 s) and else settles on the nearest page; a move approaches its
// page by 10 x unscaled dt a frame and lands within 0.5 px. The view's own inertia never runs
// under a snap. A content shifted under a running move (a ring turning its items) shifts the
// move's target with it, so the move still ends on the item it was going to.
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class ScrollRect;

class PagingSnap : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // The scroll view on the same object when none is set.
    Ref<ScrollRect> scrollRect;
    // While set, drags are ignored: no page events and no move on release.
    bool dragBlock = false;
    // The nearest page, every frame of a drag or a move.
    UiEvent<int> onPageChanging;
    // The target page, when a move begins.
    UiEvent<int> onPageChangeStart;

    int PageCount() const;
    // The page moved to, else the nearest page to the content's position.
    int CurrentPage() const;
    bool IsMoving() const { return moving_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    PagingSnap() = default;
    PagingSnap(const PagingSnap& other);

    // The content's anchored coordinate along the axis at which the page stands.
    virtual float PagePosition(int page) const = 0;
    virtual int Axis() const = 0;
    // Once when a move lands.
    virtual void Arrived(int page) = 0;

    ScrollRect* View() const;
    RectTransform* Content() const;
    float ContentCoordinate() const;
    // The content rect's minimum and the view rect's along the axis, in the view's space.
    bool Edges(float& contentMin, float& viewMin, float& viewLength) const;
    int NearestPage(float coordinate) const;
    // With animation and events; a page outside the pages does nothing.
    void MoveTo(int page);
    // At once, without events; stops any move.
    void StandOn(int page);

private:
    bool moving_ = false;
    bool dragging_ = false;
    float target_ = 0;
    // The coordinate the last step left the content at.
    float written_ = 0;
    int dragStartPage_ = 0;
    float dragStartCoordinate_ = 0;
    double dragStartTime_ = 0;

    void Write(float coordinate);
    void Step();
};

} // namespace engine
