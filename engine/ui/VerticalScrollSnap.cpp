/*
 * Supplies the vertical page positions and content handling on top of PagingSnap, whose MoveTo and
 * StandOn do the moving. Pages are the content's children by index, so a changed child list
 * changes what a page number means.
 */
#include "engine/ui/VerticalScrollSnap.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiQuery.h"

#include <algorithm>

namespace engine {

// The current coordinate plus the gap between the view's centre and the child's. With the view
// centred on 0 and the child spanning 100 to 300, the result is 200 below the current coordinate.
// Each failed lookup returns the current coordinate, meaning no movement.
float VerticalScrollSnap::PagePosition(int page) const {
    RectTransform* content = Content();
    ScrollRect* view = View();
    if (!content || !view || page < 0 || page >= PageCount()) return ContentCoordinate();
    RectTransform* child = ui_detail::RectOf(content->Owner()->ChildRaw(page));
    RectTransform* viewRect = view->ViewRect();
    if (!child || !viewRect) return ContentCoordinate();
    Vector2 min, max;
    if (!ScrollRect::RectInView(*child, *viewRect, min, max)) return ContentCoordinate();
    const Rect r = viewRect->Rect();
    return ContentCoordinate() + (r.Center().y - (min.y + max.y) * 0.5f);
}

void VerticalScrollSnap::Init() { StandOn(startingScreen); }

void VerticalScrollSnap::UpdateLayout() {
    if (RectTransform* content = Content()) LayoutRebuilder::ForceRebuildLayoutImmediate(Ref<RectTransform>(content));
    StandOn(CurrentPage());
}

void VerticalScrollSnap::GoToScreen(int screen) { MoveTo(screen); }

std::vector<Ref<Object>> VerticalScrollSnap::RemoveAllChildren() {
    std::vector<Ref<Object>> removed;
    RectTransform* content = Content();
    if (!content) return removed;
    Object* owner = content->Owner();
    while (owner->ChildCount() > 0) {
        Ref<Object> child = owner->Child(0);
        child->SetParent(Ref<Object>(), false);
        removed.push_back(child);
    }
    StandOn(-1);
    return removed;
}

} // namespace engine
