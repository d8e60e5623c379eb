/*
 * Stores each object's pose relative to its parent and derives the world matrix, rotation and
 * scale from it through a cache. Setters refuse non-finite input, write the local pose, then mark
 * this transform and its descendants dirty and raise a shared change counter. World-space setters
 * first convert their argument into the parent's space, so only local values are ever stored. The
 * hierarchy itself belongs to the owning objects, which the parent and child calls go through.
 */
#include "engine/core/Transform.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {

namespace {

// a * b for affine matrices (bottom rows 0 0 0 1).
Matrix4x4 AffineMultiply(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    r.m00 = a.m00 * b.m00 + a.m01 * b.m10 + a.m02 * b.m20;
    r.m01 = a.m00 * b.m01 + a.m01 * b.m11 + a.m02 * b.m21;
    r.m02 = a.m00 * b.m02 + a.m01 * b.m12 + a.m02 * b.m22;
    // The translation column is a's linear part applied to b's offset, plus a's own offset: with
    // scale 2 and offset 5 in a, an offset of 3 in b lands at 2 * 3 + 5 = 11.
    r.m03 = a.m00 * b.m03 + a.m01 * b.m13 + a.m02 * b.m23 + a.m03;
    r.m10 = a.m10 * b.m00 + a.m11 * b.m10 + a.m12 * b.m20;
    r.m11 = a.m10 * b.m01 + a.m11 * b.m11 + a.m12 * b.m21;
    r.m12 = a.m10 * b.m02 + a.m11 * b.m12 + a.m12 * b.m22;
    r.m13 = a.m10 * b.m03 + a.m11 * b.m13 + a.m12 * b.m23 + a.m13;
    r.m20 = a.m20 * b.m00 + a.m21 * b.m10 + a.m22 * b.m20;
    r.m21 = a.m20 * b.m01 + a.m21 * b.m11 + a.m22 * b.m21;
    r.m22 = a.m20 * b.m02 + a.m21 * b.m12 + a.m22 * b.m22;
    r.m23 = a.m20 * b.m03 + a.m21 * b.m13 + a.m22 * b.m23 + a.m23;
    return r;
}

// Shared by every transform and raised even when a setter stores the value already there. One
// reparenting can add several, so compare it for a difference rather than reading it as a number
// of moved objects.
uint64_t poseChanges = 0;

} // namespace

uint64_t Transform::PoseChangeCount() { return poseChanges; }

// Copies only the local pose. The cached world state is left to its default member values, because
// the copy need not have the same parent.
Transform::Transform(const Transform& other)
    : Cloneable<Transform>(other), localPosition_(other.localPosition_), localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::UpdateWorld() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (const Transform* parent = ParentTransform()) {
        const WorldState& above = parent->World();
        world_.localToWorld = AffineMultiply(above.localToWorld, local);
        // Parent on the left: the local rotation applies first, then the parent's. SetRotation
        // relies on this order when it solves for the local part.
        world_.rotation = above.rotation * localRotation_;
        // A per-axis product that ignores rotation, so under a rotated parent with uneven scale it
        // only approximates what the matrix does.
        world_.scale = Vector3::Scale(above.scale, localScale_);
    } else {
        world_.localToWorld = local;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    worldDirty_ = false;
}

void Transform::MarkWorldDirty() {
    // A dirty transform is taken to have dirty descendants already, so the walk stops here and
    // repeated moves stay cheap. Code that clears the flag must bring the parent up to date first,
    // as UpdateWorld does, or later changes above would not reach this transform.
    if (worldDirty_) return;
    worldDirty_ = true;
    Object* owner = Owner();
    if (!owner) return;
    // A child object without a transform ends the walk on its branch. Nothing is missed, since
    // ParentTransform looks only at the direct parent and transforms below such an object act as
    // roots.
    for (int i = 0; i < owner->ChildCount(); ++i)
        if (Transform* child = owner->ChildRaw(i)->TransformRaw()) child->MarkWorldDirty();
}

// Guards the setters: one NaN or infinity in a local pose would spread into the world matrix of
// every descendant.
bool Transform::Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Finite components whose squared length does not overflow, so normalising gives a unit rotation.
bool Transform::Finite(const Quaternion& q) { return std::isfinite(Quaternion::Dot(q, q)); }

Transform* Transform::ParentTransform() const {
    Object* owner = Owner();
    return owner && owner->ParentRaw() ? owner->ParentRaw()->TransformRaw() : nullptr;
}

void Transform::SetLocalPosition(const Vector3& v) {
    if (!Finite(v)) {
        Log::Error("transform position of '" + Name() + "' refused: not finite");
        return;
    }
    localPosition_ = v;
    MarkWorldDirty();
    ++poseChanges;
}

void Transform::SetLocalRotation(const Quaternion& q) {
    if (!Finite(q)) {
        Log::Error("transform rotation of '" + Name() + "' refused: not finite");
        return;
    }
    // Normalised on each store, so rounding errors from many small Rotate calls do not build up.
    localRotation_ = q.Normalized();
    MarkWorldDirty();
    ++poseChanges;
}

void Transform::SetLocalScale(const Vector3& v) {
    if (!Finite(v)) {
        Log::Error("transform scale of '" + Name() + "' refused: not finite");
        return;
    }
    localScale_ = v;
    MarkWorldDirty();
    ++poseChanges;
}

void Transform::SetPosition(const Vector3& v) {
    if (!Finite(v)) {
        Log::Error("transform position of '" + Name() + "' refused: not finite");
        return;
    }
    Transform* parent = ParentTransform();
    localPosition_ = parent ? parent->InverseTransformPoint(v) : v;
    MarkWorldDirty();
    ++poseChanges;
}

void Transform::SetRotation(const Quaternion& q) {
    if (!Finite(q)) {
        Log::Error("transform rotation of '" + Name() + "' refused: not finite");
        return;
    }
    Transform* parent = ParentTransform();
    // World rotation is parent * local, so the local part is the parent's inverse times the wanted
    // rotation.
    localRotation_ = (parent ? Quaternion::Inverse(parent->rotation()) * q : q).Normalized();
    MarkWorldDirty();
    ++poseChanges;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Transform* parent = ParentTransform();
    // Undoes the transforms from the root down, and at each level offset, then rotation, then
    // scale, the reverse of how TRS applies them. With offset 5, scale 2 and no rotation, x = 11
    // maps back to (11 - 5) / 2 = 3. It reads the local poses, not the cached matrices.
    Vector3 inParent = parent ? parent->InverseTransformPoint(p) : p;
    Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to zero has no inverse; it yields 0 instead of an infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return Vector3(safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
                   safeDiv(unrotated.z, localScale_.z));
}

void Transform::LookAt(const Vector3& point, const Vector3& worldUp) {
    Vector3 forward = point - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Ref<Object>& target, const Vector3& worldUp) {
    if (Object* o = target.Get()) LookAt(o->TransformRaw()->position(), worldUp);
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion delta = Quaternion::Euler(euler);
    // Multiplying on the right turns about the transform's own axes, on the left about the world
    // axes.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

Ref<Transform> Transform::parent() const { return Ref<Transform>(ParentTransform()); }

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
    Transform* p = parent.Get();
    Owner()->SetParent(p ? p->gameObject() : Ref<Object>(), worldPositionStays);
}

int Transform::ChildCount() const { return Owner()->ChildCount(); }

Ref<Transform> Transform::GetChild(int index) const { return Owner()->Child(index)->transform(); }

Ref<Transform> Transform::Find(const std::string& path) const {
    Ref<Object> found = Owner()->FindChild(path);
    return found ? found->transform() : Ref<Transform>();
}

// Expects the owner to have its new parent already, because the setters below convert into the
// space of whatever ParentTransform returns now. The world pose from before the move comes in as
// an argument, since it can no longer be derived here.
void Transform::OnParentChanged(const TransformPose& before, bool worldPositionStays) {
    MarkWorldDirty();
    ++poseChanges;
    if (!worldPositionStays) return;
    SetPosition(before.position);
    SetRotation(before.rotation);
    Transform* parent = ParentTransform();
    if (parent) {
        Vector3 ps = parent->lossyScale();
        auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        // Divides out the new parent's scale: a former world scale of 6 under a parent scaled by 2
        // becomes a local 3.
        localScale_ = Vector3(safeDiv(before.scale.x, ps.x), safeDiv(before.scale.y, ps.y),
                              safeDiv(before.scale.z, ps.z));
    } else {
        localScale_ = before.scale;
    }
    // The scale was assigned directly, not through its setter, so the dirty mark and the count are
    // repeated here.
    MarkWorldDirty();
    ++poseChanges;
}

} // namespace engine
