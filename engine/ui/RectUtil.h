#pragma once
// Conversions between screen points and UI rects. A none camera means screen space: world
// units are pixels and the view looks along +z.
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class Object;
class RectTransform;

class RectUtil {
public:
    // Where the screen point's ray meets the rect's plane; false when it runs parallel to it.
    static bool ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                                   const Ref<Camera>& camera, Vector3& worldPoint);
    // The same point in the rect's local space.
    static bool ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                                   const Ref<Camera>& camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                             const Ref<Camera>& camera = {});
    static Vector2 WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint);
    // The screen bounds of the element's world corners, seen through its canvas's event camera;
    // false when it has no rect transform.
    static bool ScreenRect(const Ref<Object>& element, Rect& rect);

    // The same on raw pointers, for use within one call.
    static bool ScreenToWorld(const RectTransform& rect, Vector2 screenPoint, const Camera* camera, Vector3& world);
    static bool ScreenToLocal(const RectTransform& rect, Vector2 screenPoint, const Camera* camera, Vector2& local);
    static bool Contains(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
    static Vector2 WorldToScreen(const Camera* camera, Vector3 worldPoint);
};

} // namespace engine
