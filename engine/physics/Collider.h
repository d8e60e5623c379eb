#pragma once
// Static colliders: a shape on its object's layer that the physics queries test while the
// collider is active and enabled. Its world pose is its transform's, read when a query runs.
#include "engine/core/Object.h"

namespace engine {

struct ColliderEntry;

class Collider : public Component {
public:
    Collider() = default;
    // A copy starts outside the collision world; it enters when enabled.
    Collider(const Collider& other) : Component(other), shapeVersion_(other.shapeVersion_) {}
    Collider& operator=(const Collider&) = delete;
    ~Collider() override;

    bool ReceivesCallbacks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // Changes with every change of the shape's own fields.
    int ShapeVersion() const { return shapeVersion_; }

protected:
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    ColliderEntry* entry_ = nullptr;
    int shapeVersion_ = 0;
};

} // namespace engine
