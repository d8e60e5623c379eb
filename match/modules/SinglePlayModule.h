#pragma once
// Match::SinglePlayModule: a match played on this device against the computer: the user's side
// and the computer's, the timing of the states the frame leaves untimed and the next state after
// every result.
#include "match/modules/BasePlayModule.h"

namespace Match {

class SinglePlayModule : public BasePlayModule {
public:
    bool Initialize(GameManager* gameManager) override;
    void Destroy() override {}
    PlayModuleType GetModuleType() override { return PlayModuleType::SinglePlay; }
    float CalcTimeScale(GameStateType state) override;

    void OnUpdateTeamIntro() override;
    void OnEnterBatterAdmission() override;
    void OnUpdateBatterAdmission() override;
    void OnUpdateReady2Hit() override;
    void OnUpdateThrowRelease() override;
    void OnUpdateThrowWait() override;
    void OnEnterThrowStart() override;
    void OnEnterThrow() override;
    void OnUpdateThrowEnd() override;
    void OnUpdateControl() override;
    void OnUpdateHomeRun() override;
    void OnEnterScore() override;
    void OnUpdateScore() override;
    void OnUpdateTurnEnd() override;
    void OnEnterChangeInningEnd() override;
    void OnUpdateChangeInningEnd() override;

protected:
    // Runs the play credits to the batter: none on a wild pitch, a steal without contact, or
    // with two or more out on the play.
    static bool IsRunsBattedIn(const GameInfo& info, int deadOnPlay);
    // Under the basic-mode module, a plate appearance the user does not bat manually.
    bool IsSimulatedTurn() const;
};

} // namespace Match
