#pragma once
// Draws a mesh deformed by a list of bone transforms. Bones read from object data are paths
// below the tree's root, found when first needed (at Awake or the first read), so a file may
// list a renderer before the bones it names.
#include "engine/core/Enum.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace engine {

ENGINE_ENUM(SkinQuality, (Auto, 0), (Bone1, 1), (Bone2, 2), (Bone4, 4))

class SkinnedMeshRenderer : public Cloneable<SkinnedMeshRenderer, Renderer> {
public:
    Ref<Mesh> sharedMesh;
    // Whether the skin is updated while no camera sees it.
    bool updateWhenOffscreen = false;
    // Bones per vertex.
    SkinQuality quality = SkinQuality::Auto;

    const std::vector<Ref<Transform>>& bones() const;
    void SetBones(std::vector<Ref<Transform>> bones);
    Ref<Transform> rootBone() const;
    void SetRootBone(const Ref<Transform>& bone);

    // Bone paths relative to the ancestor `levelsUp` parents above this object ("" for no root
    // bone). A path that names no object gives an error line and an empty entry.
    void SetBonePaths(std::vector<std::string> bonePaths, std::string rootBonePath, int levelsUp);

    void Awake() override { ResolveBones(); }

private:
    mutable std::vector<Ref<Transform>> bones_;
    mutable Ref<Transform> rootBone_;
    // Pending bone paths of object data.
    mutable std::vector<std::string> bonePaths_;
    mutable std::string rootBonePath_;
    mutable int levelsUp_ = -1;

    void ResolveBones() const;
    Ref<Transform> FindBone(const Object& root, const std::string& path) const;
};

} // namespace engine
