/*
 * Enabling and disabling move the collider in and out of PhysicsWorld, and the destructor removes
 * it as well.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() { PhysicsWorld::Remove(this); }

void Collider::OnEnable() { PhysicsWorld::Add(this); }

void Collider::OnDisable() { PhysicsWorld::Remove(this); }

void Collider::ShapeChanged() {
    ++shapeVersion_;
    PhysicsWorld::MarkChanged(this);
}

} // namespace engine
