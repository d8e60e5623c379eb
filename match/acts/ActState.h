#pragma once
// Match::ActState: the handlers that take the figures' animation events and the ball's, fielders'
// and runners' reports back into the match rules: the pitch events, the end of a pitch not put in
// play, the fielding-error values of a swing, the batted-ball, fielding and out/safe reports, the
// play pattern, the tie-break runners and the situation test.
#include "ball/ObjectReportType.h"
#include "mechanism/types/AI_REPORT.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

#include <memory>

namespace Match {

class GameManager;
class Player;

class ActState {
public:
    ActState() = delete;

    // The running match's game manager; none outside a match.
    static GameManager* gameMgr();

    // ---- animation events ----
    static void OnPitchingStart();
    static void OnPitching();
    static void OnPitchingEnd();
    static void OnCatcherCatch();
    static void OnCatcherReturn();
    static void OnCatcherReturn1B();
    static void OnCatcherReturn3B();
    static void OnHitBall();
    static void OnRunToFirstBase();

    // ---- pitch ----
    static void SetErrorChance();
    static void OnHitRewindStart();
    static void OnThrowEnd();
    static void PlayCheer();
    static void OnDirectionSO();
    static void OnDirectionSteal();
    static void OnDirectionWildPitch();
    static void AddPlayPattern();
    static void SetTieBreakingRunner();

    // ---- reports ----
    static void OnBallReport(ObjectReportType report);
    static void OnJudgeReport(Vark::Mechanism::AI_REPORT report, E_PLAYER_POSITION role, int targetBase);
    static void OnJudgeReport(Vark::Mechanism::AI_REPORT report, Player* player, int targetBase);
    static void OnJudgeRunnerOut(E_PLAYER_POSITION role, bool isOut, bool isFlyOut);
    // The situation row matches the live count, bases and score; -1 fields match anything.
    static bool IsEqualSituation(int situationID, int scoreType, int scoreUnit);
};

} // namespace Match
