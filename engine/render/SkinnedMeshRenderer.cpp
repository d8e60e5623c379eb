/*
 * Turns stored bone paths into transforms and gives a mesh that has no bind poses the pose the
 * tree stands in at that moment. SetBonePaths only stores the paths; Awake and the bone getters
 * and setters run ResolveBones, which looks them up once.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace engine {
namespace {

// Samples the origin and the three unit points, so rotation and scale of all parents are included.
// An unrotated object at (5, 0, 0) gets (5, 0, 0, 1) as its last column.
Matrix4x4 LocalToWorld(const Transform& t) {
    const Vector3 o = t.TransformPoint(Vector3(0, 0, 0));
    const Vector3 x = t.TransformPoint(Vector3(1, 0, 0)) - o;
    const Vector3 y = t.TransformPoint(Vector3(0, 1, 0)) - o;
    const Vector3 z = t.TransformPoint(Vector3(0, 0, 1)) - o;
    return Matrix4x4(Vector4(x.x, x.y, x.z, 0), Vector4(y.x, y.y, y.z, 0), Vector4(z.x, z.y, z.z, 0),
                     Vector4(o.x, o.y, o.z, 1));
}

} // namespace

const std::vector<Ref<Transform>>& SkinnedMeshRenderer::bones() const {
    ResolveBones();
    return bones_;
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Transform>> bones) {
    // Paths still pending would replace the new list at the next read, so they are used up first.
    ResolveBones();
    bones_ = std::move(bones);
}

Ref<Transform> SkinnedMeshRenderer::rootBone() const {
    ResolveBones();
    return rootBone_;
}

void SkinnedMeshRenderer::SetRootBone(const Ref<Transform>& bone) {
    ResolveBones();
    rootBone_ = bone;
}

void SkinnedMeshRenderer::SetBonePaths(std::vector<std::string> bonePaths, std::string rootBonePath, int levelsUp) {
    bonePaths_ = std::move(bonePaths);
    rootBonePath_ = std::move(rootBonePath);
    levelsUp_ = levelsUp;
    bones_.clear();
    rootBone_ = {};
}

void SkinnedMeshRenderer::ResolveBones() const {
    if (levelsUp_ < 0 || !Owner()) return;
    const Object* root = Owner();
    for (int i = 0; i < levelsUp_ && root->ParentRaw(); ++i) root = root->ParentRaw();
    bones_.clear();
    for (const std::string& path : bonePaths_) bones_.push_back(FindBone(*root, path));
    rootBone_ = rootBonePath_.empty() ? Ref<Transform>() : FindBone(*root, rootBonePath_);
    // levelsUp_ of −1 means nothing is pending, so a path that was not found is not searched or
    // logged again.
    bonePaths_.clear();
    rootBonePath_.clear();
    levelsUp_ = -1;
    // A tree read from object data stands in its rest pose when its bones are bound: that pose
    // becomes the mesh's unless it has one.
    Mesh* mesh = sharedMesh.Get();
    if (!mesh || !mesh->bindposes().empty() || bones_.empty()) return;
    const Matrix4x4 own = LocalToWorld(*Owner()->transform());
    std::vector<Matrix4x4> poses;
    for (const Ref<Transform>& bone : bones_) {
        // Poses pair with bones by index, so one missing bone leaves the mesh without any.
        if (!bone) return;
        // Takes a mesh point to the world through this object, then into the bone's space.
        poses.push_back(LocalToWorld(*bone).Inverse() * own);
    }
    mesh->SetBindposes(std::move(poses));
}

Ref<Transform> SkinnedMeshRenderer::FindBone(const Object& root, const std::string& path) const {
    Ref<Object> bone = root.FindChild(path);
    if (!bone) {
        Log::Error(Format("SkinnedMeshRenderer '{0}': no bone '{1}' below '{2}'", Owner()->Path(), path, root.Name()));
        return {};
    }
    return bone->transform();
}

} // namespace engine
