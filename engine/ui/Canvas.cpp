/*
 * Fits root canvas rects to the screen or a camera's view, and answers which canvas an object
 * belongs to. OnEnable and OnDisable maintain a registry of enabled canvases; UpdateRootRects
 * walks it, and ForceUpdateCanvases does that before the layout rebuilds so that they work from
 * current root sizes. Root status and the texts below a canvas are cached against change counters,
 * and are searched for again only when a counter has moved.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

#include <algorithm>
#include <cmath>

namespace engine {

using ui_detail::EnabledComponent;

namespace {
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// The handle invalidations the registry was last pruned at: a handle goes none only with one.
uint64_t& PrunedAt() {
    // Starts at the largest value, which no real count is expected to equal, so the first call to
    // Enabled prunes.
    static uint64_t prunedAt = ~uint64_t{0};
    return prunedAt;
}
} // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRootRect();
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negation so that NaN is refused too; UpdateRootRect divides by this factor.
    if (!(factor > 0.0f)) {
        Log::Error("canvas scale factor should be greater than zero");
        return;
    }
    scaleFactor_ = factor;
    UpdateRootRect();
}

Canvas* Canvas::Of(const Object* object) {
    for (const Object* o = object; o; o = o->ParentRaw())
        if (Canvas* c = EnabledComponent<Canvas>(o)) return c;
    return nullptr;
}

bool Canvas::FindRoot() const {
    Object* owner = Owner();
    // Without an owner the answer is not cached, so it is looked up afresh once there is one.
    if (!owner) return true;
    // What Of reads above: activity, enabled flags, destruction marks, components and parents.
    root_.root = !Of(owner->ParentRaw());
    root_.known = true;
    root_.activity = Activity::Version();
    root_.trees = Object::TreeChanges();
    return root_.root;
}

Ref<Canvas> Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Goes on to the top instead of stopping at the first hit, so the last canvas found is the
    // topmost; with none above, the result is this one.
    for (const Object* o = Owner() ? Owner()->ParentRaw() : nullptr; o; o = o->ParentRaw())
        if (Canvas* c = EnabledComponent<Canvas>(o)) root = c;
    return Ref<Canvas>(const_cast<Canvas*>(root));
}

Canvas* Canvas::SortingCanvas() {
    // A canvas that is not a root has an enabled one above it for Of to find. With A over B over C
    // and only B overriding, C sorts with B.
    Canvas* canvas = this;
    while (!canvas->overrideSorting && !canvas->IsRootCanvas()) canvas = Of(canvas->Owner()->ParentRaw());
    return canvas;
}

const Camera* Canvas::EventCamera() const {
    return renderMode_ == RenderMode::Overlay ? nullptr : worldCamera.Get();
}

namespace {
// As GetComponentsInChildren<Text> finds them, with a type test remembered per concrete type.
void GatherTexts(const Object& object, std::vector<Ref<Text>>& out) {
    // Nothing below an inactive object is active in the hierarchy, so the whole branch can be
    // skipped.
    if (!object.ActiveInHierarchy()) return;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        if (!ui_detail::Is<Text>(c)) continue;
        out.emplace_back(ui_detail::As<Text>(c));
    }
    for (int i = 0; i < object.ChildCount(); ++i) GatherTexts(*object.ChildRaw(i), out);
}
} // namespace

const std::vector<Ref<Text>>& Canvas::TextsBelow() {
    const Object& owner = *Owner();
    if (!texts_.gathered || owner.TreeVersion() != texts_.version) {
        texts_.texts.clear();
        GatherTexts(owner, texts_.texts);
        texts_.gathered = true;
        texts_.version = owner.TreeVersion();
    }
    return texts_.texts;
}

const std::vector<Ref<Canvas>>& Canvas::Enabled() {
    auto& list = Registry();
    if (PrunedAt() != EngineObject::InvalidationCount()) {
        std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
        PrunedAt() = EngineObject::InvalidationCount();
    }
    // This is the registry itself, not a copy, so enabling or disabling a canvas changes the list
    // a caller is looping over.
    return list;
}

void Canvas::OnEnable() {
    Registry().emplace_back(this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    Ref<Canvas> self(this);
    // Also drops handles that have gone none, without waiting for the next prune.
    std::erase_if(Registry(), [&](const Ref<Canvas>& c) { return !c || c == self; });
}

void Canvas::UpdateRootRect() {
    // World canvases keep their own transform, and nested ones are not sized from the screen.
    if (!Owner() || renderMode_ == RenderMode::World || !IsRootCanvas()) return;
    RectTransform* rect = ui_detail::RectOf(Owner());
    if (!rect) return;
    const Camera* camera = EventCamera();
    const float s = scaleFactor_;
    // Overlay (and a camera canvas without a camera): one unit per pixel over the screen.
    Rect view(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    Vector3 centre(view.width * 0.5f, view.height * 0.5f, 0);
    Quaternion rotation = Quaternion::identity;
    float scale = s;
    if (camera) {
        view = camera->pixelRect();
        Transform* eye = camera->Owner()->TransformRaw();
        centre = eye->position() + eye->Forward() * planeDistance;
        rotation = eye->rotation();
        // The world height visible at planeDistance; for a perspective camera that is twice the
        // distance times the tangent of half the field of view.
        float viewHeight = camera->orthographic
                               ? 2.0f * camera->orthographicSize
                               : 2.0f * planeDistance * std::tan(camera->fieldOfView * 0.5f * Math::Deg2Rad);
        // World units per canvas unit. With orthographicSize 5, a view 1000 pixels high and s = 2,
        // the rect is 500 units high and the scale is 10 / 500 = 0.02. A view without height falls
        // back to s, avoiding a division by zero.
        scale = view.height > 0 ? viewHeight / (view.height / s) : s;
    }
    const Vector2 size(view.width / s, view.height / s);
    // Each setter runs only on an exact difference, so a canvas that already fits is not written
    // to.
    if (!Vector2::ExactlyEqual(rect->anchorMin(), Vector2::zero)) rect->SetAnchorMin(Vector2::zero);
    if (!Vector2::ExactlyEqual(rect->anchorMax(), Vector2::zero)) rect->SetAnchorMax(Vector2::zero);
    if (!Vector2::ExactlyEqual(rect->pivot(), Vector2(0.5f, 0.5f))) rect->SetPivot(Vector2(0.5f, 0.5f));
    if (!Vector2::ExactlyEqual(rect->sizeDelta(), size)) rect->SetSizeDelta(size);
    if (!Vector3::ExactlyEqual(rect->localScale(), Vector3(scale, scale, scale)))
        rect->SetLocalScale(Vector3(scale, scale, scale));
    if (!Quaternion::ExactlyEqual(rect->rotation(), rotation)) rect->SetRotation(rotation);
    if (!Vector3::ExactlyEqual(rect->position(), centre)) rect->SetPosition(centre);
}

void Canvas::UpdateRootRects() {
    for (const Ref<Canvas>& c : Enabled())
        if (Canvas* canvas = c.Get()) canvas->UpdateRootRect();
}

void Canvas::ForceUpdateCanvases() {
    UpdateRootRects();
    LayoutRebuilder::RebuildPending();
}

void Canvas::ResetAll() { Registry().clear(); }

} // namespace engine
