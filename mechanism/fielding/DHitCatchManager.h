#pragma once
// Vark::Mechanism::DHitCatchManager: who fields the batted ball, where and when.
#include "mechanism/fielding/DHitCatchInfo.h"

#include <memory>

namespace Vark::Mechanism {

class DHitCatchManager {
public:
    void Reset() {
        SetupDone = false;
        PlayDone = false;
        Info.reset();
    }

    // The catch has been decided, and played out.
    bool SetupDone = false;
    bool PlayDone = false;
    // The decision; none while undecided.
    std::unique_ptr<DHitCatchInfo> Info;
    // End of the catcher's move on the play clock.
    float MoveEndTime = 0.0f;
};

} // namespace Vark::Mechanism
