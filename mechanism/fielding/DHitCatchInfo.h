#pragma once
// Vark::Mechanism::DHitCatchInfo: the record of one planned catch: who, where and when.
#include "engine/core/Vector3.h"

namespace Vark::Mechanism {

class DPlayer;

class DHitCatchInfo {
public:
    void Init() { *this = DHitCatchInfo(); }

    DPlayer* Player = nullptr;
    // Catch point; ball time at it in seconds since contact.
    engine::Vector3 Position;
    float Time = 0.0f;
    bool IsFly = false;
};

} // namespace Vark::Mechanism
