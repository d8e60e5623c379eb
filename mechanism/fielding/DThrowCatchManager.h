#pragma once
// Vark::Mechanism::DThrowCatchManager: the catch of the current throw.
#include "mechanism/running/MBaseType.h"

namespace Vark::Mechanism {

class DThrowCatchManager {
public:
    void Reset() {
        SetupDone = false;
        PlayDone = false;
        TargetBase = MBaseType::None;
    }

    // The catch is set up, and played out.
    bool SetupDone = false;
    bool PlayDone = false;
    // The base the throw is aimed at.
    MBaseType TargetBase = MBaseType::None;
};

} // namespace Vark::Mechanism
