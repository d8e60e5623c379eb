#pragma once
// DepthUnit: one layer of the main UI root, a canvas whose own sorting order is its depth.
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"

#include <cstdint>

class DepthUnit : public engine::Cloneable<DepthUnit> {
public:
    // Keeps the depth and sorts the canvas by it.
    void SetDepth(int32_t value);

    // Set in the template.
    engine::Ref<engine::Canvas> canvas;
    int32_t depth = 0;
};
