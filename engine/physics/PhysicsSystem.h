#pragma once
// Installs the physics facility: the collider readers of object-tree files ("BoxCollider",
// "SphereCollider", "MeshCollider") and an empty collision world at every engine start.
namespace engine {

void InstallPhysics();

} // namespace engine
