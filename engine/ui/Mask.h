#pragma once
// Clips its subtree to its rect (headless: for raycasts; points outside hit nothing below it).
// showMaskGraphic false hides the mask's own graphic while it still clips.
#include "engine/core/Object.h"

namespace engine {

class Mask : public Cloneable<Mask> {
public:
    bool showMaskGraphic = true;
    bool ReceivesCallbacks() const override { return false; }
};

} // namespace engine
