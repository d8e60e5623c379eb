/*
 * Shows a long list through a small set of row objects. SetCount fixes the number of rows, sizes
 * the content and calls Refresh; LateUpdate lets the base class move the content and then calls
 * Refresh again. Refresh turns the scroll distance into a window of indices, releases bound rows
 * outside it to the spare list and binds the missing indices, taking spares first. The row builder
 * is outside code, so it runs from a copy inside Guarded, and Refresh checks that the view still
 * exists after each row.
 */
#include "engine/ui/RecyclingListView.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"

#include <algorithm>
#include <cmath>

namespace engine {

RecyclingListView::RecyclingListView(const RecyclingListView& other)
    : Cloneable<RecyclingListView, ScrollRect>(other),
      rowBuilder(other.rowBuilder),
      rowSize(other.rowSize),
      spacing(other.spacing) {}

// n rows have n - 1 gaps: 3 rows of 100 with spacing 10 take 320.
float RecyclingListView::Length() const {
    if (count_ <= 0) return 0;
    return static_cast<float>(count_) * rowSize + static_cast<float>(count_ - 1) * spacing;
}

// y runs upwards, so a vertical list measures from the top edges: content top at 250 and view top
// at 0 give `into` 250. Values that are not finite are refused because Refresh converts results
// derived from them to int.
bool RecyclingListView::Scrolled(float& into, float& viewLength) const {
    const RectTransform* view = ViewRect();
    const RectTransform* c = content.Get();
    if (!view || !c) return false;
    const Rect r = view->Rect();
    const bool across = Horizontal();
    Vector2 min, max;
    if (!RectInView(*c, *view, min, max)) return false;
    const float lo = across ? min.x : min.y, hi = across ? max.x : max.y;
    into = across ? r.XMin() - lo : hi - r.YMax();
    viewLength = across ? r.width : r.height;
    return std::isfinite(into) && std::isfinite(viewLength);
}

void RecyclingListView::SizeContent() {
    RectTransform* c = content.Get();
    if (!c) return;
    const Rect parent = c->ParentRect();
    Vector2 size = c->sizeDelta();
    // A stretched rect's size is its share of the parent plus sizeDelta, so that share is taken
    // off. With anchors 0 to 1, a parent of 500 and a length of 800, sizeDelta becomes 300.
    if (Horizontal())
        size.x = Length() - parent.width * (c->anchorMax().x - c->anchorMin().x);
    else
        size.y = Length() - parent.height * (c->anchorMax().y - c->anchorMin().y);
    c->SetSizeDelta(size);
}

void RecyclingListView::SetCount(int count) {
    if (count < 0) {
        Log::Error("list view '" + ObjectPath(Owner()) + "': row count " + std::to_string(count) + " refused");
        count = 0;
    }
    // Written as a negated condition so that NaN is refused too. A positive pitch is needed
    // because Refresh and Provision divide by it.
    if (count > 0 && !(std::isfinite(rowSize) && rowSize > 0 && std::isfinite(spacing) && spacing >= 0)) {
        Log::Error("list view '" + ObjectPath(Owner()) + "': row size " + std::to_string(rowSize) + " and spacing " +
                   std::to_string(spacing) + " cannot hold rows; shown empty");
        count = 0;
    }
    count_ = count;
    // The indices mean other data now: every row is bound again.
    for (auto& row : bound_) Release(row);
    bound_.clear();
    // The content must have its new size before Refresh, which reads the scroll distance from the
    // content's rect.
    SizeContent();
    UpdateBounds();
    Refresh();
}

void RecyclingListView::ScrollTo(int index) {
    RectTransform* c = content.Get();
    float into = 0, viewLength = 0;
    if (!c || count_ == 0 || !Scrolled(into, viewLength)) return;
    index = std::clamp(index, 0, count_ - 1);
    // Stops where the last row meets the view's end: with 20 rows of 100 and a view of 500, index
    // 18 wants 1800 but gets 1500. Content shorter than the view gives 0.
    const float wanted = std::clamp(static_cast<float>(index) * Pitch(), 0.0f, std::max(0.0f, Length() - viewLength));
    Vector2 position = c->anchoredPosition();
    // `into` grows as the content moves left or up, hence the opposite signs for x and y.
    if (Horizontal())
        position.x -= wanted - into;
    else
        position.y += wanted - into;
    c->SetAnchoredPosition(position);
    StopMovement();
    UpdateBounds();
    Refresh();
}

Ref<Object> RecyclingListView::VisibleRow(int index) const {
    for (const auto& [i, row] : bound_)
        if (i == index) return row;
    return {};
}

// Leaves the entry in bound_; the callers erase it. A reference that no longer resolves is dropped
// instead of becoming a spare.
void RecyclingListView::Release(std::pair<int, Ref<Object>>& row) {
    if (Object* o = row.second.Get()) {
        o->SetActive(false);
        spare_.push_back(row.second);
    }
}

// The row stretches across the list and is pinned to the content's start, so only its index
// decides its place. With a pitch of 110, index 3 lies at x 330, or at y -330 in a vertical list.
void RecyclingListView::Place(RectTransform& row, int index) const {
    const float at = static_cast<float>(index) * Pitch();
    if (Horizontal()) {
        row.SetAnchorMin(Vector2(0, 0));
        row.SetAnchorMax(Vector2(0, 1));
        row.SetPivot(Vector2(0, 0.5f));
        row.SetSizeDelta(Vector2(rowSize, 0));
        row.SetAnchoredPosition(Vector2(at, 0));
    } else {
        row.SetAnchorMin(Vector2(0, 1));
        row.SetAnchorMax(Vector2(1, 1));
        row.SetPivot(Vector2(0.5f, 1));
        row.SetSizeDelta(Vector2(0, rowSize));
        row.SetAnchoredPosition(Vector2(0, -at));
    }
}

void RecyclingListView::Bind(int index) {
    Ref<Object> reuse;
    // Spares whose object is gone are thrown away until one resolves.
    while (!spare_.empty() && !reuse) {
        reuse = spare_.back();
        spare_.pop_back();
    }
    Ref<Object> row = reuse;
    if (rowBuilder) {
        // The copy keeps the callable alive if the builder assigns a new rowBuilder while it runs.
        RowBuilder builder = rowBuilder;
        Guarded("list view row", [this] { return ObjectPath(Owner()); }, [&] { row = builder(index, reuse); });
    }
    // The builder may return another row than the one offered; the offered one stays available.
    if (reuse && row != reuse) spare_.push_back(reuse);
    RectTransform* c = content.Get();
    RectTransform* rect = row ? ui_detail::RectOf(row.Get()) : nullptr;
    if (!rect || !c) {
        if (row && row == reuse) spare_.push_back(row);
        return;
    }
    // The parent is set before Place, since the anchors are relative to it.
    if (row->ParentRaw() != c->Owner()) row->SetParent(Ref<Object>(c->Owner()), false);
    Place(*rect, index);
    if (!row->ActiveSelf()) row->SetActive(true);
    bound_.emplace_back(index, row);
}

void RecyclingListView::Refresh() {
    float into = 0, viewLength = 0;
    if (!Scrolled(into, viewLength)) return;
    int first = 0, last = -1;
    if (count_ > 0) {
        // Rows meeting the view, and one more on each side.
        const float pitch = Pitch();
        // With rows of 100, no spacing, `into` 250 and a view of 300, rows 2 to 5 meet the view,
        // so first is 1 and last is 6. Clamping comes before the conversion to int, so a far
        // scroll can't overflow it. A last of -1 leaves the window empty.
        first = static_cast<int>(std::clamp(std::floor((into - rowSize) / pitch) + 1 - 1, 0.0f, float(count_ - 1)));
        last = static_cast<int>(std::clamp(std::ceil((into + viewLength) / pitch) - 1 + 1, -1.0f, float(count_ - 1)));
    }
    auto outside = [&](std::pair<int, Ref<Object>>& row) {
        if (row.first >= first && row.first <= last && row.second) return false;
        Release(row);
        return true;
    };
    // Rows are released before new ones are bound, so a row that just left can serve an index that
    // just entered.
    std::erase_if(bound_, outside);
    const size_t kept = bound_.size();
    Ref<RecyclingListView> self(this);
    for (int index = first; index <= last && self; ++index) {
        bool found = false;
        for (size_t k = 0; k < kept && !found; ++k) found = bound_[k].first == index;
        if (!found) Bind(index);
    }
    if (!self) return;
    std::sort(bound_.begin(), bound_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Provision(last, viewLength);
}

void RecyclingListView::Provision(int last, float viewLength) {
    if (count_ == 0 || !rowBuilder) return;
    // Rows meeting the view at most, and one on each side.
    const float most = std::ceil(viewLength / Pitch()) + 3;
    const int wanted = static_cast<int>(std::min(static_cast<float>(count_), std::max(0.0f, most)));
    int have = static_cast<int>(bound_.size() + spare_.size());
    RectTransform* c = content.Get();
    // Builds for the indices after the window, and for the last index once those run out, so the
    // builder gets a valid one. Bound and spare rows both count, so nothing is built again until
    // the view needs more. A row without a rect ends the loop.
    for (int index = last + 1; have < wanted && c; ++index, ++have) {
        Ref<Object> row;
        RowBuilder builder = rowBuilder;
        const int shown = std::min(index, count_ - 1);
        Guarded("list view row", [this] { return ObjectPath(Owner()); },
                [&] { row = builder(shown, Ref<Object>()); });
        if (!row || !ui_detail::RectOf(row.Get())) return;
        if (row->ParentRaw() != c->Owner()) row->SetParent(Ref<Object>(c->Owner()), false);
        row->SetActive(false);
        spare_.push_back(row);
    }
}

void RecyclingListView::LateUpdate() {
    // The base update calls value-changed listeners, which may destroy this view.
    Ref<RecyclingListView> self(this);
    ScrollRect::LateUpdate();
    if (self) Refresh();
}

} // namespace engine
