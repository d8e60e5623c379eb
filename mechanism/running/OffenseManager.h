#pragma once
// Vark::Mechanism::OffenseManager: base running of the match: the four runner slots (0 the
// batter-runner, 1 to 3 the runners on first to third), the offence clock and the scene flags.
// The runners belong to their actors; the slots only refer to them.
#include "mechanism/E_PLAYER_POSITION.h"

#include <array>

namespace Vark::Mechanism {

class RunnerAI;

class OffenseManager {
public:
    void Initialize();
    // Clock to 0 and scene flags off; without bTurnEnd the runner slots are emptied.
    void Reset(bool bTurnEnd);
    // Into the slot of the runner's role (10 to 13); other roles are ignored.
    void SetRunner(RunnerAI* runner);
    // By slot index 0 to 3; none outside.
    RunnerAI* GetRunner(int index) const;
    // By runner role 11 to 13; none for other roles.
    RunnerAI* GetRunner(E_PLAYER_POSITION role) const;
    // Roles 10 to 13: the runner's actor loses its role and is hidden, and the slot is emptied.
    void DestroyRunner(E_PLAYER_POSITION role);
    // DestroyRunner for 11 to 13, first for 10 too with includeBatter.
    void ClearRunner(bool includeBatter);
    // Empties the slot of the role and leaves its runner as he is.
    void EmptySlot(E_PLAYER_POSITION role);
    void DeactiveRunner() {}
    bool IsMyClientControl() const;

    void OnBunt(bool bBunt);
    void OnHitRunnerState(bool isFoul);
    void RunnerRecord();
    void OnRewind();
    void OnOut(RunnerAI* runner, bool isFlyOut);
    void OnWildPitchRunnerState();
    // Advances the offence clock by the fixed step (true) or the frame step (false).
    void OUpdate(bool bFixed);

    bool isStealScene = false;
    float CurTime = 0.0f;

private:
    std::array<RunnerAI*, 4> runners{};
};

} // namespace Vark::Mechanism
