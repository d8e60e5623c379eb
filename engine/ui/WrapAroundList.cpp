/*
 * Init measures the row and picks its axis; from then on LateUpdate shifts stray children by whole
 * row lengths. A rowLength_ of 0 is the off state.
 */
#include "engine/ui/WrapAroundList.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiQuery.h"

#include <cmath>

namespace engine {

using ui_detail::RectOf;

ScrollRect* WrapAroundList::View() const {
    if (ScrollRect* view = scrollRect.Get()) return view;
    return Owner() ? Owner()->GetComponent<ScrollRect>().Get() : nullptr;
}

void WrapAroundList::Init() {
    // Cleared first, so that an early return below leaves wrapping off instead of using an old
    // length.
    rowLength_ = 0;
    ScrollRect* view = View();
    RectTransform* content = view ? view->content.Get() : nullptr;
    if (!content) return;
    // Horizontal wins when the view scrolls both ways.
    axis_ = view->horizontal ? 0 : 1;
    Object* row = content->Owner();
    const int n = row->ChildCount();
    RectTransform* first = n > 0 ? RectOf(row->ChildRaw(0)) : nullptr;
    if (!first) return;
    float pitch = axis_ == 0 ? first->Width() : first->Height();
    if (RectTransform* second = n > 1 ? RectOf(row->ChildRaw(1)) : nullptr) {
        const Vector2 a = first->anchoredPosition(), b = second->anchoredPosition();
        // The absolute value lets the row run in either direction: positions 0 and -120 give a
        // pitch of 120, and five children a length of 600.
        pitch = std::fabs(axis_ == 0 ? b.x - a.x : b.y - a.y);
    }
    if (std::isfinite(pitch) && pitch > 0) rowLength_ = pitch * static_cast<float>(n);
}

void WrapAroundList::LateUpdate() {
    if (rowLength_ > 0) Wrap();
}

void WrapAroundList::Wrap() {
    ScrollRect* view = View();
    RectTransform* content = view ? view->content.Get() : nullptr;
    RectTransform* viewRect = view ? view->ViewRect() : nullptr;
    if (!content || !viewRect) return;
    const float centre = axis_ == 0 ? viewRect->Rect().Center().x : viewRect->Rect().Center().y;
    const float half = rowLength_ * 0.5f;
    Object* row = content->Owner();
    for (int i = 0; i < row->ChildCount(); ++i) {
        RectTransform* child = RectOf(row->ChildRaw(i));
        if (!child) continue;
        Vector2 min, max;
        if (!ScrollRect::RectInView(*child, *viewRect, min, max)) continue;
        const float away = (axis_ == 0 ? min.x + max.x : min.y + max.y) * 0.5f - centre;
        // For a length of 600, a child 310 past the centre goes to -290. One at exactly 300 stays;
        // moving it would put it at -300 and flip it back on the next call. Each call shifts a
        // child by one length at most, so a distant one needs several.
        if (std::fabs(away) <= half) continue;
        Vector2 position = child->anchoredPosition();
        (axis_ == 0 ? position.x : position.y) += away > 0 ? -rowLength_ : rowLength_;
        child->SetAnchoredPosition(position);
    }
}

} // namespace engine
