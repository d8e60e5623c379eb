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
float At(const Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }

bool SameBounds(const Bounds& a, const Bounds& b) {
    return a.center.x == b.center.x && a.center.y == b.center.y && a.extents.x == b.extents.x &&
           a.extents.y == b.extents.y;
}

// A critically damped approach: x = 2dt / smoothTime, decay 1 / (1 + x + 0.48x² + 0.235x³).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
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

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (!(viewSize > 0)) return 0;
    const float stretch = 1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f);
    return stretch * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get()) return view;
    return ui_detail::RectOf(Owner());
}

void ScrollRect::ComputeBounds(Bounds& view, Bounds& contentOut) const {
    view = Bounds();
    contentOut = Bounds();
    const RectTransform* viewRect = ViewRect();
    if (!viewRect) return;
    const Rect r = viewRect->Rect();
    view = Bounds(Vector3(r.Center().x, r.Center().y, 0), Vector3(r.width, r.height, 0));
    const RectTransform* c = content.Get();
    if (!c) return;
    Vector3 lo(1e30f, 1e30f, 0), hi(-1e30f, -1e30f, 0);
    for (const Vector3& corner : c->WorldCorners()) {
        const Vector3 p = viewRect->InverseTransformPoint(corner);
        lo = Vector3(std::min(lo.x, p.x), std::min(lo.y, p.y), 0);
        hi = Vector3(std::max(hi.x, p.x), std::max(hi.y, p.y), 0);
    }
    // Grown to the view about the content's pivot where it is smaller.
    const Vector2 pivot = c->pivot();
    const Vector3 excess(view.Size().x - (hi.x - lo.x), view.Size().y - (hi.y - lo.y), 0);
    if (excess.x > 0) {
        lo.x -= excess.x * pivot.x;
        hi.x += excess.x * (1 - pivot.x);
    }
    if (excess.y > 0) {
        lo.y -= excess.y * pivot.y;
        hi.y += excess.y * (1 - pivot.y);
    }
    contentOut.SetMinMax(lo, hi);
}

void ScrollRect::UpdateBounds() {
    ComputeBounds(viewBounds_, contentBounds_);
    if (!warnedEmptyView_ && ViewRect() && (!(viewBounds_.Size().x > 0) || !(viewBounds_.Size().y > 0))) {
        warnedEmptyView_ = true;
        Log::Warning("scroll view '" + ObjectPath(Owner()) + "' has an empty view; its content stays put");
    }
}

Vector2 ScrollRect::Offset(const Bounds& view, const Bounds& contentBounds, Vector2 delta, bool horizontal,
                           bool vertical, MovementType type) {
    Vector2 offset;
    if (type == MovementType::Unrestricted) return offset;
    const Vector3 lo = contentBounds.Min(), hi = contentBounds.Max();
    const Vector3 vlo = view.Min(), vhi = view.Max();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float min = At(lo, axis) + At(delta, axis), max = At(hi, axis) + At(delta, axis);
        if (min > At(vlo, axis))
            At(offset, axis) = At(vlo, axis) - min;
        else if (max < At(vhi, axis))
            At(offset, axis) = At(vhi, axis) - max;
    }
    return offset;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    return Offset(viewBounds_, contentBounds_, delta, horizontal, vertical, movementType);
}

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
    const Camera* camera = canvas ? canvas->rootCanvas()->EventCamera() : nullptr;
    return RectUtil::ScreenToLocal(*view, eventData.position, camera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    if (IsActiveAndEnabled()) velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || dragging_ || !content) return;
    UpdateBounds();
    Vector2 local;
    if (!PointerInView(eventData, local)) return;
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
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::StepAxis(int axis, float dt, Vector2 offset, Vector2& position) {
    float& speed = At(velocity_, axis);
    if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float& p = At(position, axis);
        p = SmoothDamp(p, p + At(offset, axis), speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
    } else if (inertia) {
        speed *= std::pow(decelerationRate, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(position, axis) += speed * dt;
    } else {
        speed = 0;
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    Ref<ScrollRect> self(this);
    UpdateBounds();
    HookScrollbars();
    const float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && dt > 0 && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) StepAxis(axis, dt, offset, position);
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
        if (!self || !content) return;
    }
    if (dragging_ && inertia && dt > 0) {
        const Vector2 moved = (content->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2(Math::Lerp(velocity_.x, moved.x, dt * 10), Math::Lerp(velocity_.y, moved.y, dt * 10));
    }
    const Vector2 position = content->anchoredPosition();
    if (!hasPrevious_ || !SameBounds(viewBounds_, prevViewBounds_) || !SameBounds(contentBounds_, prevContentBounds_) ||
        position != prevPosition_) {
        const bool first = !hasPrevious_;
        offset = CalculateOffset(Vector2::zero);
        UpdateScrollbars(offset);
        UpdatePrevious();
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevious() {
    hasPrevious_ = content.Get() != nullptr;
    prevPosition_ = content ? content->anchoredPosition() : Vector2::zero;
    prevContentBounds_ = contentBounds_;
    prevViewBounds_ = viewBounds_;
}

void ScrollRect::OnEnable() {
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
        if (wanted == hooked) return;
        if (Scrollbar* old = hooked.Get()) old->SetViewHook(nullptr);
        hooked = wanted;
        if (Scrollbar* bar = hooked.Get())
            bar->SetViewHook([self, axis](float value) {
                if (ScrollRect* view = self.Get()) view->SetNormalizedPosition(value, axis);
            });
    };
    hook(horizontalScrollbar, hookedHorizontal_, 0);
    hook(verticalScrollbar, hookedVertical_, 1);
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    const Vector3 view = viewBounds_.Size(), size = contentBounds_.Size();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = (axis == 0 ? horizontalScrollbar : verticalScrollbar).Get();
        if (!bar) continue;
        const float length = At(size, axis);
        bar->SetSize(length > 0 ? Math::Clamp01((At(view, axis) - std::fabs(At(offset, axis))) / length) : 1.0f);
        bar->SetValueWithoutNotify(NormalizedPosition(axis));
    }
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds view, bounds;
    ComputeBounds(view, bounds);
    const float viewMin = At(view.Min(), axis), contentMin = At(bounds.Min(), axis);
    const float hidden = At(bounds.Size(), axis) - At(view.Size(), axis);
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
    if (!std::isfinite(value)) {
        Log::Error("scroll view '" + ObjectPath(Owner()) + "': normalized position is not finite; kept");
        return;
    }
    UpdateBounds();
    const float hidden = At(contentBounds_.Size(), axis) - At(viewBounds_.Size(), axis);
    const float contentMin = At(viewBounds_.Min(), axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    const float next = At(position, axis) + contentMin - At(contentBounds_.Min(), axis);
    if (std::fabs(At(position, axis) - next) > 0.01f) {
        At(position, axis) = next;
        c->SetAnchoredPosition(position);
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

} // namespace engine
