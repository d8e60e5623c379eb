#pragma once
// A sphere around a centre in its object's local frame; its radius grows with the largest
// component of the lossy scale.
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    Vector3 center() const { return center_; }
    // Refused (an error line) when not finite.
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    // Refused (an error line) when negative or not finite.
    void SetRadius(float radius);

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
};

} // namespace engine
