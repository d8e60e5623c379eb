#pragma once
// Installs the rendering model: object-data readers of its components ("MeshRenderer",
// "SkinnedMeshRenderer", "Camera", "Light", "ReflectionProbe", "Projector", "TrailRenderer",
// "Text3D"), the material converter of material files, and the reset at engine start.
namespace engine {

void InstallRendering();

} // namespace engine
