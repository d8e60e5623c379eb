#include "mechanism/Utility.h"

#include "ball/BallPhysicsUtil.h"
#include "engine/physics/Physics.h"

namespace Vark::Mechanism {

using engine::Vector3;

Vector3 Utility::GetBasePos(int nBase) {
    switch (nBase) {
    case 1: return Vector3(19.1f, 0.0f, 19.4f);
    case 2: return Vector3(0.0f, 0.0f, 38.5f);
    case 3: return Vector3(-19.1f, 0.0f, 19.4f);
    default: return Vector3::zero;
    }
}

bool Utility::IsFloor(Vector3 pos) {
    Vector3 collisionPos;
    return IsFloor(pos, collisionPos);
}

bool Utility::IsFloor(Vector3 pos, Vector3& collisionPos) {
    return IsFloor(Vector3(0.0f, 0.2f, 65.0f), pos, collisionPos);
}

bool Utility::IsFloor(Vector3 startPos, Vector3 pos, Vector3& collisionPos) {
    collisionPos = Vector3::zero;
    const uint32_t mask = static_cast<uint32_t>(BallPhysicsUtil::MakeLayer(ObjectLayer::VisCollision));
    const Vector3 target(pos.x, 0.2f, pos.z);
    const Vector3 toward = target - startPos;
    if (auto hit = engine::Physics::Raycast(startPos, toward.Normalized(), toward.Magnitude(), mask)) {
        collisionPos = Vector3(hit->point.x, 0.0f, hit->point.z);
        return false;
    }
    const Vector3 top(pos.x, 10.0f, pos.z);
    const float length = Vector3::Distance(startPos, Vector3(pos.x, -10.0f, pos.z));
    return !engine::Physics::Raycast(top, Vector3::down, length, mask).has_value();
}

} // namespace Vark::Mechanism
