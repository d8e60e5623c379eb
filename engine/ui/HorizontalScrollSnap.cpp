/*
 * Turns page numbers into content positions and moves between them. Start stands on the starting
 * page first and then runs the callback; the other page changes go through a move. Positions fall
 * by one page width per page from that of page 0.
 */
#include "engine/ui/HorizontalScrollSnap.h"

#include "engine/core/Failure.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiQuery.h"

namespace engine {

float HorizontalScrollSnap::PageWidth() const {
    if (pageWidth > 0) return pageWidth;
    float contentMin = 0, viewMin = 0, viewLength = 0;
    return Edges(contentMin, viewMin, viewLength) ? viewLength : 0;
}

// Page 0 stands where the content's left edge meets the view's; each page is one width on.
float HorizontalScrollSnap::PagePosition(int page) const {
    float first = 0;
    RectTransform* content = Content();
    ScrollRect* view = View();
    RectTransform* viewRect = view ? view->ViewRect() : nullptr;
    if (content && viewRect && ui_detail::RectOf(content->Owner()->ParentRaw()) == viewRect) {
        // Directly in the view: from the anchors, so that a page's position does not wander
        // with the content's.
        const Rect parent = viewRect->Rect();
        // View 400 wide, anchor 0, content 1200 wide with pivot 0.5: page 0 is at 600, and page 1
        // at 200 with pages of 400.
        first = parent.x - (parent.x + content->anchorMin().x * parent.width) + content->sizeDelta().x * content->pivot().x;
    } else {
        float contentMin = 0, viewMin = 0, viewLength = 0;
        if (!Edges(contentMin, viewMin, viewLength)) return 0;
        // The present coordinate less the distance between the two left edges: where the content
        // would stand if they met.
        first = ContentCoordinate() - (contentMin - viewMin);
    }
    return first - static_cast<float>(page) * PageWidth();
}

void HorizontalScrollSnap::Init() {
    Reset();
    if (onStart) {
        // The copy stays alive during the call even if the callback replaces onStart.
        auto callback = onStart;
        Guarded("paging snap start", [this] { return ObjectPath(Owner()); }, [&] { callback(); });
    }
}

void HorizontalScrollSnap::Start() { Init(); }

void HorizontalScrollSnap::ChangePage(int page) {
    if (page < 0 || page >= PageCount()) return;
    // A later Reset returns to this page; NextPage and PreviousPage leave it unchanged.
    startingPage = page;
    MoveTo(page);
}

void HorizontalScrollSnap::NextPage() {
    const int page = CurrentPage() + 1;
    if (page < PageCount()) MoveTo(page);
}

void HorizontalScrollSnap::PreviousPage() {
    const int page = CurrentPage() - 1;
    if (page >= 0) MoveTo(page);
}

void HorizontalScrollSnap::Reset() { StandOn(startingPage); }

} // namespace engine
