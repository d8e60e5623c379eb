#pragma once
// Position, rotation and scale of an object relative to its parent. World values (the
// local-to-world matrix, rotation and lossy scale) are cached: a local change or a reparenting
// marks the transform and its descendants dirty, and the next read recomputes from the nearest
// clean ancestor down. A dirty transform's descendants are always dirty too, so marking stops
// at the first one already dirty. Setters refuse a value that is not finite (a rotation whose
// squared length overflows too) with an error line and keep the old one.
#include "engine/core/Matrix4x4.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <cstdint>

namespace engine {

enum class Space { Self, World };

struct TransformPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
};

class Transform : public Cloneable<Transform> {
public:
    Transform() = default;
    // A copy takes the local values; its world values are computed afresh in its own tree.
    Transform(const Transform& other);
    bool ReceivesCallbacks() const override { return false; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& v);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& v);
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const {
        const Matrix4x4& m = World().localToWorld;
        return Vector3(m.m03, m.m13, m.m23);
    }
    void SetPosition(const Vector3& v);
    Quaternion rotation() const { return World().rotation; }
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const { return World().scale; }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 Forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 Right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return rotation() * Vector3(0, 1, 0); }

    // Local to world, scale and any skew of non-uniform scales included.
    const Matrix4x4& localToWorldMatrix() const { return World().localToWorld; }
    Vector3 TransformPoint(const Vector3& p) const { return World().localToWorld.MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    // +z toward the point, +y kept toward worldUp.
    void LookAt(const Vector3& point, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Ref<Object>& target, const Vector3& worldUp = Vector3(0, 1, 0));
    void Rotate(const Vector3& euler, Space space = Space::Self);

    // Hierarchy, as on the object.
    Ref<Transform> parent() const;
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    int ChildCount() const;
    Ref<Transform> GetChild(int index) const;
    Ref<Transform> Find(const std::string& path) const;

    // Counts every change of a local pose or a parent, of any transform: caches of world poses
    // look again only when it moved.
    static uint64_t PoseChangeCount();

    // Called by the object around reparenting.
    TransformPose CapturePose() const { return {position(), rotation(), lossyScale()}; }
    virtual void OnParentChanged(const TransformPose& before, bool worldPositionStays);
    virtual void OnSiblingOrderChanged() {}

protected:
    Transform* ParentTransform() const;
    static bool Finite(const Vector3& v);
    static bool Finite(const Quaternion& q);

private:
    struct WorldState {
        Matrix4x4 localToWorld;
        Quaternion rotation = Quaternion::identity;
        Vector3 scale{1, 1, 1};
    };
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_{1, 1, 1};
    mutable WorldState world_;
    mutable bool worldDirty_ = true;

    const WorldState& World() const {
        if (worldDirty_) UpdateWorld();
        return world_;
    }
    void UpdateWorld() const;
    void MarkWorldDirty();
};

} // namespace engine
