#pragma once
// Draws a static mesh with its materials, one per sub-mesh.
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
public:
    Ref<Mesh> sharedMesh;
};

} // namespace engine
