/*
 * Converts between screen points and UI rects by sending a ray at the rect's plane and taking the
 * hit into the rect's local space. The plane hit feeds the local conversion and that feeds the
 * containment test, so a ray that misses the plane makes the other two false as well. The
 * overloads taking references resolve them and forward to the raw-pointer ones: an empty rect
 * reference gives false, an empty camera reference means screen space.
 */
#include "engine/ui/RectUtil.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Ray RayThrough(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
    return Ray(Vector3(screenPoint.x, screenPoint.y, 0), Vector3(0, 0, 1));
}

const Camera* Raw(const Ref<Camera>& camera) { return camera.Get(); }
} // namespace

// Solves for the t at which the offset from the rect's position has no part along the normal. t
// may be negative: without a camera the ray starts at z = 0, so a rect at z = -5 is met at t = -5.
// On failure `world` is left unwritten.
bool RectUtil::ScreenToWorld(const RectTransform& rect, Vector2 screenPoint, const Camera* camera, Vector3& world) {
    Ray ray = RayThrough(camera, screenPoint);
    Vector3 normal = rect.rotation() * Vector3(0, 0, -1);
    float facing = Vector3::Dot(ray.direction, normal);
    // An almost edge-on rect would divide by nearly zero and give a huge or infinite point.
    if (std::fabs(facing) < 1e-6f) return false;
    float t = Vector3::Dot(rect.position() - ray.origin, normal) / facing;
    world = ray.origin + ray.direction * t;
    return true;
}

bool RectUtil::ScreenToLocal(const RectTransform& rect, Vector2 screenPoint, const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenToWorld(rect, screenPoint, camera, world)) return false;
    Vector3 p = rect.InverseTransformPoint(world);
    local = Vector2(p.x, p.y);
    return true;
}

bool RectUtil::Contains(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    return ScreenToLocal(rect, screenPoint, camera, local) && rect.Rect().Contains(local);
}

Vector2 RectUtil::WorldToScreen(const Camera* camera, Vector3 worldPoint) {
    if (camera) {
        Vector3 screen = camera->WorldToScreenPoint(worldPoint);
        return Vector2(screen.x, screen.y);
    }
    return Vector2(worldPoint.x, worldPoint.y);
}

bool RectUtil::ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                                  const Ref<Camera>& camera, Vector3& worldPoint) {
    const RectTransform* r = rect.Get();
    return r && ScreenToWorld(*r, screenPoint, Raw(camera), worldPoint);
}

bool RectUtil::ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                                  const Ref<Camera>& camera, Vector2& localPoint) {
    const RectTransform* r = rect.Get();
    return r && ScreenToLocal(*r, screenPoint, Raw(camera), localPoint);
}

bool RectUtil::RectangleContainsScreenPoint(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                            const Ref<Camera>& camera) {
    const RectTransform* r = rect.Get();
    return r && Contains(*r, screenPoint, Raw(camera));
}

Vector2 RectUtil::WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint) {
    return WorldToScreen(Raw(camera), worldPoint);
}

bool RectUtil::ScreenRect(const Ref<Object>& element, Rect& rect) {
    const Object* o = element.Get();
    const RectTransform* r = o ? dynamic_cast<const RectTransform*>(o->TransformRaw()) : nullptr;
    if (!r) return false;
    // The camera is the root canvas's, whichever nested canvas the element sits in. Outside a
    // canvas it stays null and world x and y are taken as pixels.
    const Canvas* canvas = Canvas::Of(o);
    const Camera* camera = canvas ? canvas->rootCanvas()->EventCamera() : nullptr;
    // Starts inverted so that the first corner sets both bounds.
    Vector2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
    for (const Vector3& corner : r->WorldCorners()) {
        Vector2 p = WorldToScreen(camera, corner);
        lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    rect = Rect(lo, hi - lo);
    return true;
}

} // namespace engine
