#pragma once
// Turns a figure's head toward a point with a weight. Headless it keeps the target and weight
// it was given; `enabled` switches it on and off.
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace engine {

class HeadLook : public Cloneable<HeadLook> {
public:
    // 0 (not at all) to 1 (fully toward the target).
    float weight = 1;
    // World point looked at.
    Vector3 target;

    bool ReceivesCallbacks() const override { return false; }
};

} // namespace engine
