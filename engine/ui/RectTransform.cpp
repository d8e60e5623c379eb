/*
 * Derives the local position from anchors, pivot and an anchored position within the parent's
 * rect, and keeps the two in step. The plain setters first call Sync, which takes in moves made
 * directly on the local position, then change their field and pass the new rect down through
 * ApplyChildren. The layout setters change fields only; ApplyLayout must follow to place the
 * object and its children. writtenLocal_ holds the local position last accounted for, which is how
 * a direct move is noticed.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/UiQuery.h"

#include <cstring>

namespace engine {

namespace {
RectTransform* RectOf(Object* o) { return ui_detail::RectOf(o); }
} // namespace

RectTransform* RectTransform::ParentRectTransform() const {
    Object* owner = Owner();
    Object* parent = owner ? owner->ParentRaw() : nullptr;
    // The rect found is reused while the parent stays the same object; OnParentChanged drops it.
    if (parent != parentLooked_ || !parent) {
        parentLooked_ = parent;
        parentRect_ = RectOf(parent);
    }
    return parentRect_;
}

engine::Rect RectTransform::ParentRect() const {
    RectTransform* parent = ParentRectTransform();
    return parent ? parent->Rect() : engine::Rect();
}

Vector2 RectTransform::Size() const {
    // Closed anchors: the parent's size does not count.
    if (anchorMin_.x == anchorMax_.x && anchorMin_.y == anchorMax_.y) return sizeDelta_;
    // Parent width 300, anchors 0 to 1 and a sizeDelta of -20 give 280.
    engine::Rect p = ParentRect();
    return Vector2((anchorMax_.x - anchorMin_.x) * p.width + sizeDelta_.x,
                   (anchorMax_.y - anchorMin_.y) * p.height + sizeDelta_.y);
}

engine::Rect RectTransform::Rect() const {
    Vector2 size = Size();
    return engine::Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

namespace {
// The point in the parent's rect p the anchored position counts from.
Vector2 AnchorReferenceIn(const engine::Rect& p, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    // For a parent from -100 with width 200, anchors 0 and 1 and pivot 0.25, the reference is -100
    // + 200 * 0.25 = -50.
    Vector2 amin(p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height);
    Vector2 amax(p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height);
    return Vector2(amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y);
}
} // namespace

Vector2 RectTransform::AnchorReference() const {
    return AnchorReferenceIn(ParentRect(), anchorMin_, anchorMax_, pivot_);
}

// A direct move since the last write counts as an anchored one: 10, with a written local x of 60
// and a current one of 65, reads as 15.
Vector2 RectTransform::anchoredPosition() const {
    Vector3 local = localPosition();
    return anchoredPosition_ + Vector2(local.x - writtenLocal_.x, local.y - writtenLocal_.y);
}

void RectTransform::Sync() {
    anchoredPosition_ = anchoredPosition();
    writtenLocal_ = localPosition();
}

// Callers sync first: the local position is overwritten here, and a direct move not yet taken in
// would be lost. z lies outside the anchoring and is kept.
void RectTransform::ApplyLocalPosition() {
    Vector2 p = AnchorReference() + anchoredPosition_;
    const Vector3 current = localPosition();
    const Vector3 local(p.x, p.y, current.z);
    // The same bits: nothing moves, so nothing is marked (a layout pass rewrites every rect).
    if (std::memcmp(&local, &current, sizeof local) != 0) SetLocalPosition(local);
    writtenLocal_ = localPosition();
}

void RectTransform::ApplyChildren() {
    Object* owner = Owner();
    if (!owner) return;
    // Each child's parent rect is this one, which placing the children does not change.
    const engine::Rect own = Rect();
    for (int i = 0; i < owner->ChildCount(); ++i) {
        // A child without a rect is skipped together with its whole subtree.
        if (RectTransform* child = RectOf(owner->ChildRaw(i))) {
            child->Sync();
            // ApplyLocalPosition, with the parent rect read once.
            const Vector2 p = AnchorReferenceIn(own, child->anchorMin_, child->anchorMax_, child->pivot_) +
                              child->anchoredPosition_;
            const Vector3 current = child->localPosition();
            const Vector3 local(p.x, p.y, current.z);
            if (std::memcmp(&local, &current, sizeof local) != 0) child->SetLocalPosition(local);
            child->writtenLocal_ = child->localPosition();
            child->ApplyChildren();
        }
    }
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Sync();
    anchorMin_ = v;
    ApplyLocalPosition();
    ApplyChildren();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    anchorMax_ = v;
    ApplyLocalPosition();
    ApplyChildren();
}

void RectTransform::SetPivot(Vector2 v) {
    Sync();
    pivot_ = v;
    ApplyLocalPosition();
    ApplyChildren();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    anchoredPosition_ = v;
    ApplyLocalPosition();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    sizeDelta_ = v;
    // The object itself stays put: its anchor reference depends on the parent's rect, the anchors
    // and the pivot, not on its own size.
    ApplyChildren();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Sync();
    // Moves the min corner and holds the max. With sizeDelta 100, pivot 0.5 and position 0, a min
    // going from -50 to -40 leaves sizeDelta 90 and position 5, so the max stays 5 + 45 = 50.
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
    ApplyLocalPosition();
    ApplyChildren();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Sync();
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    // Weighted by the pivot itself, since here the min corner has to stay.
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    ApplyLocalPosition();
    ApplyChildren();
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    engine::Rect r = Rect();
    return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0), Vector3(r.XMax(), r.YMax(), 0),
            Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    auto corners = LocalCorners();
    for (auto& c : corners) c = TransformPoint(c);
    return corners;
}

namespace {
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
} // namespace

void RectTransform::SetLayoutAxis(int axis, float position, float size) {
    Sync();
    Axis(sizeDelta_, axis) = size;
    SetLayoutPosition(axis, position, size);
}

void RectTransform::SetLayoutPosition(int axis, float position, float size) {
    Sync();
    anchorMin_ = Vector2(0, 1);
    anchorMax_ = Vector2(0, 1);
    // Position counts from the left edge for x and down from the top edge for y: position 10, size
    // 40 and pivot 0.5 give 30 for x and -30 for y.
    Axis(anchoredPosition_, axis) = axis == 0 ? position + size * pivot_.x : -position - size * (1 - pivot_.y);
}

void RectTransform::SetLayoutSize(int axis, float size) {
    Sync();
    const engine::Rect p = ParentRect();
    const float stretch = axis == 0 ? (anchorMax_.x - anchorMin_.x) * p.width : (anchorMax_.y - anchorMin_.y) * p.height;
    // The anchors stay, so their stretch is taken off: size 250 in a parent 300 wide with anchors
    // 0 to 1 stores -50. The parent needs its final size before this call.
    Axis(sizeDelta_, axis) = size - stretch;
}

void RectTransform::ApplyLayout() {
    Sync();
    ApplyLocalPosition();
    ApplyChildren();
}

void RectTransform::OnParentChanged(const TransformPose& before, bool worldPositionStays) {
    parentLooked_ = nullptr;
    parentRect_ = nullptr;
    Transform::OnParentChanged(before, worldPositionStays);
    // When the world position stays, the anchored position is worked out afresh from the local
    // one; otherwise it is kept and the local position follows from it under the new parent.
    if (worldPositionStays) {
        Vector3 local = localPosition();
        anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference();
        writtenLocal_ = local;
    } else {
        Sync();
        ApplyLocalPosition();
    }
    ApplyChildren();
}

} // namespace engine
