/*
 * Stores the new mesh before ShapeChanged reports it to PhysicsWorld.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    mesh_ = mesh;
    ShapeChanged();
}

} // namespace engine
