#pragma once
// Vark::Mechanism::DLoseBallCatchManager: the pick-up plan of a loose ball.
#include "mechanism/fielding/DHitCatchInfo.h"

namespace Vark::Mechanism {

class DefenseManager;

class DLoseBallCatchManager {
public:
    explicit DLoseBallCatchManager(DefenseManager* cm) : dManager(cm) {}

    void Reset() {
        SetupDone = false;
        PlayDone = false;
        OnJuggle = false;
        Info.Init();
    }
    void SetJuggled(bool flag) { OnJuggle = flag; }

    DefenseManager* dManager = nullptr;
    bool SetupDone = false;
    bool PlayDone = false;
    bool OnJuggle = false;
    // The plan: fielder, point and time on the play clock.
    DHitCatchInfo Info;
};

} // namespace Vark::Mechanism
