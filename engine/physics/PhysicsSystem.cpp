/*
 * Turns the JSON fields of a collider into a component on the object being loaded. Each reader
 * makes the checks that can reject the data before it adds the component, so a false return leaves
 * no half-made collider behind. The readers are reached only through the names registered at the
 * end, so that registration has to come before any data naming these colliders is read.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/ObjectData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

using Json = nlohmann::json;

bool ReadBox(const Ref<Object>& object, const Json& fields, const ObjectDataContext& context) {
    const Vector3 size = context.ReadVector3(fields, "size", Vector3(1, 1, 1));
    // Zero is accepted and gives a flat box.
    if (size.x < 0 || size.y < 0 || size.z < 0) {
        context.Error("box collider \"size\" has a negative component");
        return false;
    }
    Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
    box->SetCenter(context.ReadVector3(fields, "center", Vector3(0, 0, 0)));
    box->SetSize(size);
    box->SetEnabled(context.ReadBool(fields, "enabled", true));
    return true;
}

bool ReadSphere(const Ref<Object>& object, const Json& fields, const ObjectDataContext& context) {
    const float radius = context.ReadFloat(fields, "radius", 0.5f);
    // The radius is local: the world multiplies it by the largest absolute axis scale, so 0.5
    // under a scale of (1, -3, 2) becomes 1.5.
    if (radius < 0) {
        context.Error("sphere collider \"radius\" is negative");
        return false;
    }
    Ref<SphereCollider> sphere = object->AddComponent<SphereCollider>();
    sphere->SetCenter(context.ReadVector3(fields, "center", Vector3(0, 0, 0)));
    sphere->SetRadius(radius);
    sphere->SetEnabled(context.ReadBool(fields, "enabled", true));
    return true;
}

bool ReadMesh(const Ref<Object>& object, const Json& fields, const ObjectDataContext& context) {
    Ref<Mesh> mesh;
    // Without this field the collider is still added, with a null mesh, and stays out of the
    // collision world until it has one; a name that yields no mesh fails the read instead.
    if (fields.contains("mesh")) {
        mesh = context.MeshNamed(context.ReadString(fields, "mesh", ""));
        if (!mesh) return false;
    }
    Ref<MeshCollider> collider = object->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh);
    collider->SetEnabled(context.ReadBool(fields, "enabled", true));
    return true;
}

} // namespace

void InstallPhysics() {
    ObjectData::RegisterComponent("BoxCollider", ReadBox);
    ObjectData::RegisterComponent("SphereCollider", ReadSphere);
    ObjectData::RegisterComponent("MeshCollider", ReadMesh);
    // The reset also clears each registered collider's link to its entry, so removing a collider
    // that outlives it does nothing.
    Engine::AddResetHook(PhysicsWorld::Reset);
}

} // namespace engine
