/*
 * Moves a scroll view's content towards the position a subclass gives for each page. OnBeginDrag
 * notes where and when a drag began, OnEndDrag picks a page from that and calls MoveTo, and
 * LateUpdate then runs Step each frame until the move lands and Arrived is called. Positions are
 * set through Write, which keeps target_ valid when the content is shifted on the way. A new drag
 * cancels a running move.
 */
#include "engine/ui/PagingSnap.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kQuickSwipeFraction = 0.1f;
constexpr double kQuickSwipeSeconds = 0.3;
constexpr float kApproachRate = 10.0f;
constexpr float kLandingDistance = 0.5f;
} // namespace

// A copy takes settings and listeners but starts at rest: the drag and move state keeps its
// defaults.
PagingSnap::PagingSnap(const PagingSnap& other)
    : Component(other),
      scrollRect(other.scrollRect),
      dragBlock(other.dragBlock),
      onPageChanging(other.onPageChanging),
      onPageChangeStart(other.onPageChangeStart) {}

ScrollRect* PagingSnap::View() const {
    if (ScrollRect* view = scrollRect.Get()) return view;
    return Owner() ? Owner()->GetComponent<ScrollRect>().Get() : nullptr;
}

RectTransform* PagingSnap::Content() const {
    ScrollRect* view = View();
    return view ? view->content.Get() : nullptr;
}

int PagingSnap::PageCount() const {
    RectTransform* content = Content();
    return content && content->Owner() ? content->Owner()->ChildCount() : 0;
}

float PagingSnap::ContentCoordinate() const {
    RectTransform* content = Content();
    if (!content) return 0;
    const Vector2 p = content->anchoredPosition();
    return Axis() == 0 ? p.x : p.y;
}

bool PagingSnap::Edges(float& contentMin, float& viewMin, float& viewLength) const {
    ScrollRect* view = View();
    RectTransform* content = Content();
    RectTransform* viewRect = view ? view->ViewRect() : nullptr;
    if (!content || !viewRect) return false;
    const int axis = Axis();
    const Rect r = viewRect->Rect();
    viewMin = axis == 0 ? r.x : r.y;
    viewLength = axis == 0 ? r.width : r.height;
    Vector2 min, max;
    if (!ScrollRect::RectInView(*content, *viewRect, min, max)) return false;
    contentMin = axis == 0 ? min.x : min.y;
    return true;
}

// On a tie the lower page wins, as only a strictly smaller distance replaces it. Without children
// the answer is 0, which is then not a real page.
int PagingSnap::NearestPage(float coordinate) const {
    const int count = PageCount();
    int best = 0;
    float bestDistance = 0;
    for (int page = 0; page < count; ++page) {
        const float distance = std::fabs(PagePosition(page) - coordinate);
        if (page == 0 || distance < bestDistance) {
            best = page;
            bestDistance = distance;
        }
    }
    return best;
}

int PagingSnap::CurrentPage() const { return NearestPage(moving_ ? target_ : ContentCoordinate()); }

void PagingSnap::Write(float coordinate) {
    ScrollRect* view = View();
    RectTransform* content = Content();
    if (!view || !content) return;
    Vector2 position = content->anchoredPosition();
    (Axis() == 0 ? position.x : position.y) = coordinate;
    view->SetContentAnchoredPosition(position);
    // A ring may have shifted its content by whole items inside the move: the target goes along.
    const float actual = ContentCoordinate();
    // Asked for 120 with the content ending at -180, the target moves by -300 too, so the distance
    // still to go is unchanged.
    target_ += actual - coordinate;
    written_ = actual;
}

void PagingSnap::MoveTo(int page) {
    if (page < 0 || page >= PageCount()) return;
    if (ScrollRect* view = View()) view->StopMovement();
    moving_ = true;
    target_ = PagePosition(page);
    written_ = ContentCoordinate();
    onPageChangeStart.Invoke(page);
}

// The move is stopped before the range check, so a page outside the range still ends it.
void PagingSnap::StandOn(int page) {
    moving_ = false;
    if (ScrollRect* view = View()) view->StopMovement();
    if (page < 0 || page >= PageCount()) return;
    target_ = PagePosition(page);
    Write(target_);
}

void PagingSnap::OnBeginDrag(PointerEventData&) {
    if (dragBlock || !IsActiveAndEnabled() || !View()) return;
    dragging_ = true;
    moving_ = false;
    dragStartCoordinate_ = ContentCoordinate();
    dragStartPage_ = NearestPage(dragStartCoordinate_);
    dragStartTime_ = TimeControl::UnscaledTimeDouble();
}

void PagingSnap::OnDrag(PointerEventData&) {}

void PagingSnap::OnEndDrag(PointerEventData&) {
    // A drag refused by OnBeginDrag has no start values, so its end is ignored.
    if (!dragging_) return;
    dragging_ = false;
    if (ScrollRect* view = View()) view->StopMovement();
    const float now = ContentCoordinate();
    const float moved = now - dragStartCoordinate_;
    const int count = PageCount();
    if (count == 0) return;
    // Which way the pages run along the axis.
    const float forward = count > 1 ? PagePosition(1) - PagePosition(0) : 1.0f;
    // With page 0 at 0 and page 1 at -300, forward is -300; a drag by -40 has the same sign and
    // steps to page 1. Released within 0.3 s it is quick, as 40 is more than 10 % of 300.
    const int step = (moved > 0) == (forward > 0) ? 1 : -1;
    const int neighbour = dragStartPage_ + step;
    const bool quick = neighbour >= 0 && neighbour < count && moved != 0 &&
                       TimeControl::UnscaledTimeDouble() - dragStartTime_ < kQuickSwipeSeconds &&
                       std::fabs(moved) > kQuickSwipeFraction *
                                              std::fabs(PagePosition(neighbour) - PagePosition(dragStartPage_));
    MoveTo(quick ? neighbour : NearestPage(now));
}

void PagingSnap::LateUpdate() {
    ScrollRect* view = View();
    if (!view || !Content()) return;
    if (dragging_) {
        onPageChanging.Invoke(NearestPage(ContentCoordinate()));
        return;
    }
    view->StopMovement();
    if (moving_) Step();
}

void PagingSnap::Step() {
    // A listener may destroy this component during the event below; the reference shows it before
    // members are read again.
    Ref<PagingSnap> self(this);
    const float current = ContentCoordinate();
    // Capped at 1 so a long frame ends on the target, not beyond it. At 0.02 s the rate is 0.2:
    // from 0 towards -100 the next stop is -20.
    const float rate = std::min(1.0f, kApproachRate * Time::UnscaledDeltaTime());
    float next = current + (target_ - current) * rate;
    const bool landed = std::fabs(target_ - next) <= kLandingDistance;
    if (landed) next = target_;
    Write(next);
    onPageChanging.Invoke(NearestPage(ContentCoordinate()));
    // moving_ is read again because a listener may have ended the move meanwhile.
    if (!self || !landed || !moving_) return;
    // Cleared before Arrived, so a subclass can start the next move from there.
    moving_ = false;
    Arrived(NearestPage(target_));
}

void PagingSnap::OnDisable() {
    dragging_ = false;
    moving_ = false;
}

} // namespace engine
