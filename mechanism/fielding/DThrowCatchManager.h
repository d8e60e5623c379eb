#pragma once
// Vark::Mechanism::DThrowCatchManager: the catch of the current throw on the current play.
#include "mechanism/running/MBaseType.h"

namespace Vark::Mechanism {

class DPlayer;

class DThrowCatchManager {
public:
    void Reset() { *this = DThrowCatchManager(); }

    // The catch has been decided, and played out.
    bool SetupDone = false;
    bool PlayDone = false;
    // The base the throw is aimed at.
    MBaseType TargetBase = MBaseType::None;
    // The fielder catching the throw.
    DPlayer* Player = nullptr;
};

} // namespace Vark::Mechanism
