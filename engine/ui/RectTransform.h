#pragma once
// Rectangle layout of UI objects (anchors, pivot, anchored position, size). The local position
// of the transform is kept in step with the anchored position: a parent's rect change moves
// its children, and a local position written through the Transform API moves the anchored
// position by the same amount.
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

#include <array>

namespace engine {

class RectTransform : public Cloneable<RectTransform, Transform> {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    // Keeps the anchored position.
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // anchoredPosition - sizeDelta * pivot; setting one offset keeps the other.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    // anchoredPosition + sizeDelta * (1 - pivot).
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // In the object's own local space: origin at the pivot.
    engine::Rect Rect() const;
    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    // The parent's rect in the parent's local space; empty at the origin without a rect parent.
    engine::Rect ParentRect() const;

    void OnParentChanged(const TransformPose& before, bool worldPositionStays) override;

    // For the layout pass, which writes many rects top-down and then moves the subtree once with
    // ApplyLayout(): neither writer moves this rect or its descendants.
    // Anchors to the parent's top left; size and position on the axis from the parent's left
    // (x) or top (y) edge.
    void SetLayoutAxis(int axis, float position, float size);
    // Size on the axis with the anchors kept, about the pivot.
    void SetLayoutSize(int axis, float size);
    // Anchors to the parent's top left; position only (`size` is the rect's size on the axis).
    void SetLayoutPosition(int axis, float position, float size);
    void ApplyLayout();

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    // The local position last written here; a difference means the Transform API moved it.
    Vector3 writtenLocal_{0, 0, 0};
    // The parent's rect transform, looked up once per parent (a reparent clears it).
    mutable const Object* parentLooked_ = nullptr;
    mutable RectTransform* parentRect_ = nullptr;

    RectTransform* ParentRectTransform() const;

    void Sync();
    // The pivot's local position without the anchored position.
    Vector2 AnchorReference() const;
    void ApplyLocalPosition();
    void ApplyChildren();
};

} // namespace engine
