/*
 * Moves a content rect inside a view through dragging, inertia, an elastic pull to the edges and
 * scrollbars. Drag events place the content directly; LateUpdate then steps the speed when no drag
 * is on, or measures it from the content's movement during one. If the edges or position differ
 * from the last snapshot, it updates the scrollbars and tells listeners. All of this reads edges_,
 * which holds view and content in the view's local space, so UpdateBounds must run after a change
 * and before CalculateOffset or UpdateScrollbars.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiQuery.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// A critically damped approach: x = 2dt / smoothTime, decay 1 / (1 + x + 0.48x² + 0.235x³).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The lower limit keeps omega finite when elasticity is 0. `speed` carries over between calls.
    // From 100 towards 0 at rest, with smoothTime 0.1 and dt 0.1, x is 2, decay is 1/6.8 and the
    // result is about 44.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = 0;
    }
    return output;
}
} // namespace

// Copies the settings and references only. Drag, speed, snapshot and hooked bars are not taken
// over, so the copy attaches its own hooks in its LateUpdate.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Cloneable<ScrollRect>(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity),
      horizontalScrollbar(other.horizontalScrollbar),
      verticalScrollbar(other.verticalScrollbar),
      onValueChanged(other.onValueChanged) {}

// Returns how far the content may show past the edge for a given pull. A pull of 100 in a view of
// 500 gives about 49.5, and the result nears the view size without reaching it. The sign follows
// the pull. The negated test also catches a NaN view size.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (!(viewSize > 0)) return 0;
    const float stretch = 1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f);
    return stretch * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

bool ScrollRect::RectInView(const RectTransform& rect, const RectTransform& view, Vector2& min, Vector2& max) {
    const Rect own = rect.Rect();
    // Through offsets only while every step up is a plain translation.
    Vector2 offset;
    const RectTransform* at = &rect;
    // Sums local positions up the parents until it reaches the view, which gives the rect's pivot
    // in the view's space. A rotated or scaled step, or the end of the rect parents, leaves `at`
    // off the view and sends the work to the corner path below. The view's own rotation and scale
    // don't matter, as they lie outside its local space.
    while (at && at != &view) {
        const Quaternion q = at->localRotation();
        const Vector3 scale = at->localScale();
        if (q.x != 0 || q.y != 0 || q.z != 0 || scale.x != 1 || scale.y != 1) break;
        offset += Vector2(at->localPosition().x, at->localPosition().y);
        at = at->Owner() ? ui_detail::RectOf(at->Owner()->ParentRaw()) : nullptr;
    }
    if (at == &view) {
        min = offset + Vector2(own.XMin(), own.YMin());
        max = offset + Vector2(own.XMax(), own.YMax());
        return true;
    }
    min = Vector2(1e30f, 1e30f);
    max = Vector2(-1e30f, -1e30f);
    // Takes the axis-aligned bounds of the corners in the view's space, which can be larger than a
    // rotated rect itself.
    for (const Vector3& corner : rect.WorldCorners()) {
        const Vector3 p = view.InverseTransformPoint(corner);
        min = Vector2(std::min(min.x, p.x), std::min(min.y, p.y));
        max = Vector2(std::max(max.x, p.x), std::max(max.y, p.y));
    }
    return std::isfinite(min.x) && std::isfinite(max.x);
}

// The viewport is optional; without one the object's own rect is the view.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get()) return view;
    return ui_detail::RectOf(Owner());
}

void ScrollRect::ComputeEdges(Edges& edges) const {
    edges = Edges();
    const RectTransform* viewRect = ViewRect();
    if (!viewRect) return;
    const Rect r = viewRect->Rect();
    edges.viewMin = Vector2(r.XMin(), r.YMin());
    edges.viewMax = Vector2(r.XMax(), r.YMax());
    const RectTransform* c = content.Get();
    // Without content the content edges stay at their defaults.
    if (!c) return;
    Vector2 lo, hi;
    RectInView(*c, *viewRect, lo, hi);
    // Grown to the view about the content's pivot where it is smaller.
    const Vector2 pivot = c->pivot();
    // Afterwards the content counts as at least as large as the view, so it has one resting place
    // instead of room to slide. With a view of 500, content of 300 and pivot y 1, lo.y drops by
    // 200 and hi.y stays: the content rests against the view's top.
    const Vector2 excess(r.width - (hi.x - lo.x), r.height - (hi.y - lo.y));
    if (excess.x > 0) {
        lo.x -= excess.x * pivot.x;
        hi.x += excess.x * (1 - pivot.x);
    }
    if (excess.y > 0) {
        lo.y -= excess.y * pivot.y;
        hi.y += excess.y * (1 - pivot.y);
    }
    edges.contentMin = lo;
    edges.contentMax = hi;
}

void ScrollRect::ComputeBounds(Bounds& view, Bounds& contentOut) const {
    Edges edges;
    ComputeEdges(edges);
    view.SetMinMax(Vector3(edges.viewMin.x, edges.viewMin.y, 0), Vector3(edges.viewMax.x, edges.viewMax.y, 0));
    contentOut.SetMinMax(Vector3(edges.contentMin.x, edges.contentMin.y, 0),
                         Vector3(edges.contentMax.x, edges.contentMax.y, 0));
}

void ScrollRect::UpdateBounds() {
    ComputeEdges(edges_);
    viewBounds_.SetMinMax(Vector3(edges_.viewMin.x, edges_.viewMin.y, 0), Vector3(edges_.viewMax.x, edges_.viewMax.y, 0));
    contentBounds_.SetMinMax(Vector3(edges_.contentMin.x, edges_.contentMin.y, 0),
                             Vector3(edges_.contentMax.x, edges_.contentMax.y, 0));
    // Logged once per object, as this runs several times a frame. The negated comparisons also
    // catch NaN edges.
    if (!warnedEmptyView_ && ViewRect() && (!(edges_.viewMax.x > edges_.viewMin.x) || !(edges_.viewMax.y > edges_.viewMin.y))) {
        warnedEmptyView_ = true;
        Log::Warning("scroll view '" + ObjectPath(Owner()) + "' has an empty view; its content stays put");
    }
}

// Returns what must be added so that the content, once moved by delta, covers the view again. With
// a view from 0 to 500 and content from -700 to 500, a delta of -50 leaves the top at 450 and
// gives +50. Since ComputeEdges grows small content, a gap can open at only one end of an axis.
// Axes that don't scroll give 0.
Vector2 ScrollRect::Offset(const Edges& edges, Vector2 delta, bool horizontal, bool vertical, MovementType type) {
    Vector2 offset;
    if (type == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float min = At(edges.contentMin, axis) + At(delta, axis);
        const float max = At(edges.contentMax, axis) + At(delta, axis);
        if (min > At(edges.viewMin, axis))
            At(offset, axis) = At(edges.viewMin, axis) - min;
        else if (max < At(edges.viewMax, axis))
            At(offset, axis) = At(edges.viewMax, axis) - max;
    }
    return offset;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    return Offset(edges_, delta, horizontal, vertical, movementType);
}

// Axes that don't scroll keep their current value. After a write the edges are refreshed, so
// callers can go on using edges_.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x == current.x && position.y == current.y) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

bool ScrollRect::PointerInView(const PointerEventData& eventData, Vector2& local) const {
    const RectTransform* view = ViewRect();
    if (!view) return false;
    const Canvas* canvas = Canvas::Of(Owner());
    // The root canvas's camera has to be used so that the pointer is converted the way the canvas
    // is shown.
    const Camera* camera = canvas ? canvas->rootCanvas()->EventCamera() : nullptr;
    return RectUtil::ScreenToLocal(*view, eventData.position, camera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Clears leftover speed before a drag, as LateUpdate blends the speed it measures into the old
    // one.
    if (IsActiveAndEnabled()) velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // One pointer owns the drag; a second one can't restart it halfway.
    if (!IsActiveAndEnabled() || dragging_ || !content) return;
    UpdateBounds();
    Vector2 local;
    if (!PointerInView(eventData, local)) return;
    // OnDrag works from this pair instead of adding up small steps, so errors don't pile up and
    // returning the pointer to its start returns the content too.
    pointerStartLocal_ = local;
    contentStartPosition_ = content->anchoredPosition();
    dragPointer_ = eventData.pointerId;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.pointerId != dragPointer_ || !IsActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!PointerInView(eventData, local)) return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // edges_ describes the content where it is now, so the wanted position is passed as a
    // difference from the current one.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // Adding the offset has already put the content on the edge; this lets part of the pull back
    // in. Pulled 100 past the edge in a view of 500, the content shows about 49.5 past it.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, edges_.viewMax.x - edges_.viewMin.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, edges_.viewMax.y - edges_.viewMin.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // Another pointer's release must not end this drag.
    if (eventData.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::StepAxis(int axis, float dt, Vector2 offset, Vector2& position) {
    float& speed = At(velocity_, axis);
    // The spring uses the same speed as inertia, so a fling runs on past the edge and is then
    // drawn back.
    if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float& p = At(position, axis);
        const float target = p + At(offset, axis);
        p = SmoothDamp(p, target, speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        // Within a thousandth of a pixel the spring has landed.
        if (std::fabs(target - p) < 0.001f) {
            p = target;
            speed = 0;
        }
    } else if (inertia) {
        // decelerationRate is the share of speed left after one second. Raising it to dt makes the
        // slowdown independent of the frame rate: a rate of 0.25 halves the speed in half a
        // second, however many frames that takes.
        speed *= std::pow(decelerationRate, dt);
        // Decay alone would never reach zero, and LateUpdate would go on stepping.
        if (std::fabs(speed) < 1) speed = 0;
        At(position, axis) += speed * dt;
    } else {
        speed = 0;
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    // Tells whether this object survived the calls made below.
    Ref<ScrollRect> self(this);
    UpdateBounds();
    // Runs each frame so that a scrollbar assigned later is picked up too.
    HookScrollbars();
    const float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && dt > 0 && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) StepAxis(axis, dt, offset, position);
        // Clamped content has no spring, so an inertia step that overshoots is pulled back to the
        // edge before it is written.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
        if (!self || !content) return;
    }
    if (dragging_ && inertia && dt > 0) {
        // prevPosition_ is where the last snapshot left the content, so this is the movement since
        // then per second. At dt 0.02 a fifth of it is blended in, which smooths out uneven
        // pointer events and leaves a speed for inertia on release.
        const Vector2 moved = (content->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2(Math::Lerp(velocity_.x, moved.x, dt * 10), Math::Lerp(velocity_.y, moved.y, dt * 10));
    }
    const Vector2 position = content->anchoredPosition();
    if (!hasPrevious_ || !Same(edges_.viewMin, prev_.viewMin) || !Same(edges_.viewMax, prev_.viewMax) ||
        !Same(edges_.contentMin, prev_.contentMin) || !Same(edges_.contentMax, prev_.contentMax) ||
        position != prevPosition_) {
        // The first snapshot after enabling sets up the scrollbars but raises no event.
        const bool first = !hasPrevious_;
        offset = CalculateOffset(Vector2::zero);
        UpdateScrollbars(offset);
        // The snapshot is taken before listeners run, so a move they make counts as a change in
        // the next update. The call comes last because a listener may destroy this object.
        UpdatePrevious();
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevious() {
    hasPrevious_ = content.Get() != nullptr;
    prevPosition_ = content ? content->anchoredPosition() : Vector2::zero;
    prev_ = edges_;
}

void ScrollRect::OnEnable() {
    // Makes the next LateUpdate take a fresh snapshot instead of reporting changes made while
    // disabled.
    hasPrevious_ = false;
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero;
    hasPrevious_ = false;
}

void ScrollRect::HookScrollbars() {
    Ref<ScrollRect> self(this);
    auto hook = [&](const Ref<Scrollbar>& wanted, Ref<Scrollbar>& hooked, int axis) {
        // Works only when the assigned bar changes. The old bar's hook is cleared first, so it no
        // longer drives this view.
        if (wanted == hooked) return;
        if (Scrollbar* old = hooked.Get()) old->SetViewHook(nullptr);
        hooked = wanted;
        // The hook captures a Ref and not `this`, because the bar can outlive the view.
        if (Scrollbar* bar = hooked.Get())
            bar->SetViewHook([self, axis](float value) {
                if (ScrollRect* view = self.Get()) view->SetNormalizedPosition(value, axis);
            });
    };
    hook(horizontalScrollbar, hookedHorizontal_, 0);
    hook(verticalScrollbar, hookedVertical_, 1);
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    const Vector2 view = edges_.viewMax - edges_.viewMin, size = edges_.contentMax - edges_.contentMin;
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = (axis == 0 ? horizontalScrollbar : verticalScrollbar).Get();
        if (!bar) continue;
        const float length = At(size, axis);
        // The handle shows the visible share and shrinks while the content is past an edge: a view
        // of 500 over content of 2000 gives 0.25, or 0.2 when pulled 100 too far. Content without
        // length fills the bar.
        bar->SetSize(length > 0 ? Math::Clamp01((At(view, axis) - std::fabs(At(offset, axis))) / length) : 1.0f);
        bar->SetValueWithoutNotify(NormalizedPosition(axis));
    }
}

// 0 puts the content's left or bottom edge on the view's, 1 the right or top edge. Content from
// -700 to 500 in a view from 0 to 500 hides 700 and gives 1, the top. The edges are computed
// afresh, so the result does not depend on the last UpdateBounds.
float ScrollRect::NormalizedPosition(int axis) const {
    Edges e;
    ComputeEdges(e);
    const float viewMin = At(e.viewMin, axis), contentMin = At(e.contentMin, axis);
    const float hidden = (At(e.contentMax, axis) - contentMin) - (At(e.viewMax, axis) - viewMin);
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (!(hidden > 0)) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    // A NaN or infinite value would otherwise end up in the content's position.
    if (!std::isfinite(value)) {
        Log::Error("scroll view '" + ObjectPath(Owner()) + "': normalized position is not finite; kept");
        return;
    }
    UpdateBounds();
    const float hidden = (At(edges_.contentMax, axis) - At(edges_.contentMin, axis)) -
                         (At(edges_.viewMax, axis) - At(edges_.viewMin, axis));
    // Inverts NormalizedPosition: with 700 hidden and the view starting at 0, value 1 puts the
    // content's start at -700. The value is not clamped, so one outside 0 to 1 goes past the edge.
    const float contentMin = At(edges_.viewMin, axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    const float next = At(position, axis) + contentMin - At(edges_.contentMin, axis);
    // Differences up to a hundredth of a unit are ignored, so rounding doesn't cancel the speed.
    // The position is written directly, so this also works on an axis that is closed to dragging.
    if (std::fabs(At(position, axis) - next) > 0.01f) {
        At(position, axis) = next;
        c->SetAnchoredPosition(position);
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

} // namespace engine
