#pragma once
// Vark::Mechanism::DThrowFunc: throw timing of the fielders.
#include "engine/core/Vector3.h"
#include "mechanism/running/MBaseType.h"

namespace Vark::Mechanism {

class DPlayer;

class DThrowFunc {
public:
    DThrowFunc() = delete;

    // The flight time of the thrower's throw from start to end into time; false without a thrower
    // or with a throw speed of 0.
    static bool CalcThrowTime(const DPlayer* thrower, engine::Vector3 start, engine::Vector3 end, MBaseType targetBase,
                              float& time);
    // Seconds of the general throw motion.
    static float CalcThrowMotionTime();
};

} // namespace Vark::Mechanism
