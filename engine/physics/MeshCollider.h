#pragma once
// The triangles of a mesh in its object's frame, scaled by the lossy scale. Only front faces
// are hit (a ray meets the face against its normal). The collision shape is built once per
// mesh version and shared by the colliders of that mesh.
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Cloneable<MeshCollider, Collider> {
public:
    // None, or a mesh without triangles: the collider takes no part in queries.
    Ref<Mesh> sharedMesh() const { return mesh_; }
    void SetSharedMesh(Ref<Mesh> mesh);

private:
    Ref<Mesh> mesh_;
};

} // namespace engine
