#pragma once
// Vark::Mechanism::DLoseBallCatchInfo: a loose-ball pick-up: who, where, when and how.
#include "engine/core/Vector3.h"
#include "mechanism/fielding/HIT_CATCH_MOVE_TYPE.h"

class DHitCatchMotionInfo;

namespace Vark::Mechanism {

class DPlayer;

class DLoseBallCatchInfo {
public:
    void Reset() { *this = DLoseBallCatchInfo(); }

    float Time = -1.0f;
    DPlayer* Player = nullptr;
    engine::Vector3 Position;
    const DHitCatchMotionInfo* MotionData = nullptr;
    HIT_CATCH_MOVE_TYPE MoveType = HIT_CATCH_MOVE_TYPE::None;
};

} // namespace Vark::Mechanism
