#pragma once
// Finds the UI graphic under a screen point: per canvas, the graphics with raycastTarget,
// active and enabled, whose rect contains the point (through the canvas camera), not clipped
// by a mask and not under a canvas group that lets raycasts through. The topmost wins: by
// canvas sorting order, then draw order (a later sibling draws on top).
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventData.h"

#include <span>

namespace engine {

class UiRaycaster {
public:
    static RaycastResult Raycast(Vector2 screenPoint);
    // Every point against one pass over the tree: results[i] is what Raycast(screenPoints[i])
    // gives.
    static void RaycastAll(std::span<const Vector2> screenPoints, std::span<RaycastResult> results);
};

} // namespace engine
