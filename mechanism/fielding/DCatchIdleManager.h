#pragma once
// Vark::Mechanism::DCatchIdleManager: the periodic re-decision while a fielder holds the ball with
// no play to make. It records which runner is bound for each base and in which direction, and
// every Idle_Check_Time of the defence clock tells whether that picture has changed.
#include "engine/core/Ref.h"
#include "mechanism/running/runDirection.h"

#include <map>

namespace Vark::Mechanism {

class DPlayer;
class DefenseManager;
class RunnerAI;

class DCatchIdleManager {
public:
    explicit DCatchIdleManager(DefenseManager* cm);

    void Reset();
    // Starts watching the fielder with the ball; nothing without one.
    void Setup(DPlayer* player);
    // True, at most once per Idle_Check_Time, when the runners' picture has changed since the
    // last set-up; the new picture is then recorded.
    bool Update();
    // True when a base shows another runner, direction, or a recorded runner who is out, has
    // scored or has reached it.
    bool Check() const;

    // Not owned: the hub owns the defence manager.
    DefenseManager* dManager = nullptr;
    bool SetupDone = false;
    engine::Ref<DPlayer> Player;
    float LastCheckTime = 0.0f;
    // Bases 1 to 4.
    std::map<int, RunnerAI*> baseAheadRunner;
    std::map<int, runDirection> baseAheadRunnerState;
};

} // namespace Vark::Mechanism
