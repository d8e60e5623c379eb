#pragma once
// A box of the given size around a centre in its object's local frame; scaled by the lossy
// scale.
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vector3 center() const { return center_; }
    // Refused (an error line) when not finite.
    void SetCenter(Vector3 center);
    Vector3 size() const { return size_; }
    // Refused (an error line) when a component is negative or not finite.
    void SetSize(Vector3 size);

private:
    Vector3 center_{0, 0, 0};
    Vector3 size_{1, 1, 1};
};

} // namespace engine
