#pragma once
// A scroll view over many rows of one size: only the rows meeting the view, plus one on each
// side, are shown. A row entering the view goes through the row builder with its index and a
// row to reuse (none while the view has no spare row); rows leaving the view are kept, hidden,
// for reuse and never destroyed while scrolling. The first view also makes, hidden, the spare
// rows the widest window needs, so that scrolling makes none. Rows run top to bottom, or left to
// right when the view scrolls horizontally only.
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class RecyclingListView : public Cloneable<RecyclingListView, ScrollRect> {
public:
    // Fills the row of an index (the row to reuse, or none: make one) and returns it.
    using RowBuilder = std::function<Ref<Object>(int index, const Ref<Object>& reuse)>;

    RecyclingListView() = default;
    // A copy has no rows.
    RecyclingListView(const RecyclingListView& other);

    RowBuilder rowBuilder;
    // A row's length along the list, and the gap between two rows.
    float rowSize = 100;
    float spacing = 0;

    // Sizes the content for n rows and binds the rows in view again.
    void SetCount(int count);
    int Count() const { return count_; }
    // Row index on top (at the start), clamped to the rows and to the content's end.
    void ScrollTo(int index);
    // The row object showing that index, none when it is not bound.
    Ref<Object> VisibleRow(int index) const;
    // No rows; the row objects are kept for reuse.
    void Clear() { SetCount(0); }
    int RowsAlive() const { return static_cast<int>(bound_.size()); }

    // After the view moved.
    void LateUpdate() override;

private:
    int count_ = 0;
    // Bound rows by index, in index order.
    std::vector<std::pair<int, Ref<Object>>> bound_;
    std::vector<Ref<Object>> spare_;

    bool Horizontal() const { return horizontal && !vertical; }
    float Pitch() const { return rowSize + spacing; }
    float Length() const;
    // How far the view's start lies into the content, and the view's length.
    bool Scrolled(float& into, float& viewLength) const;
    void SizeContent();
    void Release(std::pair<int, Ref<Object>>& row);
    void Bind(int index);
    void Place(RectTransform& row, int index) const;
    void Refresh();
    // Spare rows enough for the widest the view can need, made with the first view.
    void Provision(int last, float viewLength);
};

} // namespace engine
