#pragma once
// A view that scrolls its content by dragging, with rubber-band edges, inertia and a spring
// back, all on unscaled time in LateUpdate. Subclasses may take over the content moves
// (SetContentAnchoredPosition, SetNormalizedPosition) and the drag handlers.
#include "engine/core/Bounds.h"
#include "engine/core/Enum.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Cloneable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    ENGINE_ENUM_IN_CLASS(MovementType, int, (Unrestricted, 0), (Elastic, 1), (Clamped, 2))

    ScrollRect() = default;
    // A copy starts at rest and not dragging.
    ScrollRect(const ScrollRect& other);

    Ref<RectTransform> content;
    // Without one the view is the scroll rect's own rect.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Smooth time of the spring back, in seconds.
    float elasticity = 0.1f;
    bool inertia = true;
    // The fraction of the velocity left after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    // Once per frame in which the content position or the bounds changed.
    UiEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero; }
    bool IsDragging() const { return dragging_; }
    // The viewport, else the view's own rect.
    RectTransform* ViewRect() const;

    // 0 = left or bottom, 1 = right or top. A content no larger than its view reads 0 or 1.
    Vector2 normalizedPosition() const { return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition()); }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    // A descendant's rect in the view's space: exact through plain offsets, else through the
    // world corners. False without a rect or when the rect is not under the view.
    static bool RectInView(const RectTransform& rect, const RectTransform& view, Vector2& min, Vector2& max);

    // The rubber-band offset of a drag `overStretching` past the edge of a view `viewSize` long.
    static float RubberDelta(float overStretching, float viewSize);

protected:
    // Paging snaps move the content the way a drag would, through the virtual move.
    friend class PagingSnap;

    // Content rect in view space, grown to the view where smaller (about the content's pivot).
    Bounds contentBounds_;
    Bounds viewBounds_;
    // The content position when the current drag began.
    Vector2 contentStartPosition_;

    void UpdateBounds();
    // A subclass that shifts its content under the view (a ring turning its items) shifts the
    // last frame's position with it, so the shift reads as no motion: no drag velocity, no
    // value change.
    void ShiftPreviousPosition(Vector2 delta) { prevPosition_ += delta; }
    // Fresh bounds without storing them.
    void ComputeBounds(Bounds& view, Bounds& content) const;
    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPosition(float value, int axis);
    // The move that brings the content, moved by delta, back inside the view (0 when inside).
    Vector2 CalculateOffset(Vector2 delta) const;

private:
    // The same edges as min and max, exact where the bounds' centre and extents round.
    struct Edges {
        Vector2 viewMin, viewMax, contentMin, contentMax;
    };
    Edges edges_;
    Edges prev_;
    Vector2 velocity_;
    Vector2 pointerStartLocal_;
    int dragPointer_ = 0;
    bool dragging_ = false;
    bool hasPrevious_ = false;
    Vector2 prevPosition_;
    bool warnedEmptyView_ = false;
    // The scrollbars whose value changes this view listens to.
    Ref<Scrollbar> hookedHorizontal_, hookedVertical_;
    int horizontalToken_ = 0, verticalToken_ = 0;

    bool PointerInView(const PointerEventData& eventData, Vector2& local) const;
    float NormalizedPosition(int axis) const;
    void ComputeEdges(Edges& edges) const;
    static Vector2 Offset(const Edges& edges, Vector2 delta, bool horizontal, bool vertical, MovementType type);
    void UpdatePrevious();
    void HookScrollbars();
    void UpdateScrollbars(Vector2 offset);
    void StepAxis(int axis, float dt, Vector2 offset, Vector2& position);
};

} // namespace engine
