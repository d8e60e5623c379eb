#pragma once
// Vark::Mechanism::Utility: field geometry shared by the play mechanics.
#include "engine/core/Vector3.h"

namespace Vark::Mechanism {

class Utility {
public:
    Utility() = delete;

    // The base points: 1 first, 2 second, 3 third; home and anything else at the origin.
    static engine::Vector3 GetBasePos(int nBase);
    // Open field: no visible collider between centre field and the point, none above it.
    static bool IsFloor(engine::Vector3 pos);
    static bool IsFloor(engine::Vector3 pos, engine::Vector3& collisionPos);
    static bool IsFloor(engine::Vector3 startPos, engine::Vector3 pos, engine::Vector3& collisionPos);
};

} // namespace Vark::Mechanism
