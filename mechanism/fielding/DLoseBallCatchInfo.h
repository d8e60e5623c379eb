#pragma once
// Vark::Mechanism::DLoseBallCatchInfo: a loose-ball pick-up: who, where, when and how.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "mechanism/fielding/HIT_CATCH_MOVE_TYPE.h"

class DHitCatchMotionInfo;

namespace Vark::Mechanism {

class DPlayer;

class DLoseBallCatchInfo {
public:
    void Reset() { *this = DLoseBallCatchInfo(); }

    float Time = -1.0f;
    engine::Ref<DPlayer> Player;
    engine::Vector3 Position;
    // A row of the catch motion table, which owns it.
    const DHitCatchMotionInfo* MotionData = nullptr;
    HIT_CATCH_MOVE_TYPE MoveType = HIT_CATCH_MOVE_TYPE::None;
};

} // namespace Vark::Mechanism
