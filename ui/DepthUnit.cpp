/*
 * Stores the depth and, given a canvas, sorts it independently of its parent canvas.
 */
#include "ui/DepthUnit.h"

void DepthUnit::SetDepth(int32_t value) {
    depth = value;
    if (!canvas) return;
    canvas->overrideSorting = true;
    canvas->sortingOrder = value;
}
