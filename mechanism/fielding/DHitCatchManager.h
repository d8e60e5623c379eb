#pragma once
// Vark::Mechanism::DHitCatchManager: the catch of the batted ball on the current play.
#include "mechanism/fielding/DHitCatchInfo.h"

#include <memory>

namespace Vark::Mechanism {

class DHitCatchManager {
public:
    void Reset() { *this = DHitCatchManager(); }

    // The catch has been decided, and played out.
    bool SetupDone = false;
    bool PlayDone = false;
    // The decision; none while undecided.
    std::unique_ptr<DHitCatchInfo> Info;
    // End of the catcher's move on the play clock.
    float MoveEndTime = 0.0f;
};

} // namespace Vark::Mechanism
