#pragma once
// Vark::Orv3::Simulator: resolves one turn of a match at once, a steal attempt or a whole plate
// appearance, by rolls of the players' stats against the auto-play tuning table; then moves the
// runners through the mechanics, records the statistics and adds the runs.
#include "match/changes/ChangeData.h"
#include "match/game/FieldType.h"
#include "match/live/GameSituationType.h"
#include "match/simulator/SimulationResult.h"
#include "match/simulator/SimulationRunnerInfo.h"
#include "match/simulator/SimulationTurnResult.h"
#include "match/simulator/SimulatorStat.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "tables/AISimulationDataTBL.h"
#include "tables/PlayerPosition.h"
#include "tables/PlayerStat.h"

#include <memory>
#include <span>
#include <vector>

namespace Match {
class GameInfo;
class GameManager;
class Player;
class Team;
} // namespace Match

namespace Vark::Orv3 {

class Simulator {
public:
    using PlayerPtr = std::shared_ptr<Match::Player>;

    explicit Simulator(Match::GameManager* gameManager);
    virtual ~Simulator() = default;
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // ---- virtual operations, in slot order ----
    virtual void GameStart();
    virtual void GameUpdate(SimulationTurnResult& result);
    virtual void GameFinish();
    virtual void SetRunnerOut(E_PLAYER_POSITION role);
    virtual void Execute();
    virtual SimulationTurnResult CalcOffence();
    virtual bool CalcPlayerChange();
    virtual void OnSimulationTurnResult_InningChange();
    virtual bool OnStealBase();
    virtual void OnSituation(Match::GameSituationType type, const PlayerPtr& player, int extraValue);

    // ---- derived ----
    Match::GameInfo* gameInfo() const;
    Match::Team* attackTeam() const;
    Match::Team* defenseTeam() const;
    PlayerPtr batter() const;
    PlayerPtr pitcher() const;
    PlayerPtr catcher() const;

    // The home club's stadium for a match built without one.
    void SetHomeStadium() const;

    // ---- turn ----
    void InitBatter();
    void InitDefender(Match::Team* team);
    void ResetTurn();
    // Applies the out list: one out each; runners are charged to the pitcher and sent home.
    void SetRunnerOut();
    SimulationRunnerInfo GetBaseOnRunnerState() const;
    // The runs the current result scores.
    int GetScore() const;
    static int GetScore(SimulationResult result);
    SimulationResult CalcStealBase();
    SimulationTurnResult CalcAITurnEnd(bool bIncBatting);
    static void Send_PlayerChange(FieldType fieldType, const std::vector<Match::ChangeData>& lstChange);
    // Pitches of the plate appearance before its last one; never below 0.
    int CalcPitchCount(Match::GameSituationType type);

    // ---- stats ----
    SimulatorStat_B GetBatterStat(const PlayerPtr& player) const;
    SimulatorStat_P GetPitcherStat(const PlayerPtr& player) const;
    SimulatorStat_D GetDefenderStat() const;
    float GetDefenderStatAverage(PlayerStat statType, std::span<const PlayerPosition> positions) const;
    // The in-match stat; the global minimum for no player or one without attributes.
    static float GetStat(const PlayerPtr& player, PlayerStat type);
    static float GetStat(const Match::Player* player, PlayerStat type);
    static float LerpByStatGap(AISimulationDataType min, AISimulationDataType max, float gap);

    // ---- outcomes ----
    // The fielders are read only for a ball in play with fewer than two out.
    void Execute_Out(const SimulatorStat_B& statBatter, const SimulatorStat_P& statPitcher);
    // False when the remainder rolls neither a walk nor a hit by pitch.
    bool Execute_BB(float remainder, const SimulatorStat_B& statBatter, const SimulatorStat_P& statPitcher);
    void Execute_Hit(const SimulatorStat_B& statBatter, const SimulatorStat_P& statPitcher,
                     const SimulatorStat_D& statDefender);
    void On_INFIELD_B_OUT(const SimulatorStat_B& statBatter, const SimulatorStat_P& statPitcher,
                          const SimulatorStat_D& statDefender);
    void On_OUTFIELD_F_OUT(const SimulatorStat_B& statBatter, const SimulatorStat_P& statPitcher,
                           const SimulatorStat_D& statDefender);
    // The ground out's rolls, made before any runner moves.
    struct GroundOutRolls {
        bool firstDoubledUp = false;    // the runner from first is doubled up
        bool thirdForcedAtHome = false; // the runner from third is forced out at home
        bool secondAdvances = false;    // the runner on second tries for third and makes it
        bool thirdAdvances = false;     // the runner on third tries for home and makes it
        bool noOut = false;             // nobody was out before the play
    };
    GroundOutRolls RollGroundOut(const SimulatorStat_B& statBatter, const SimulatorStat_D& statDefender);
    void GroundOutRunnerOnFirst(bool doubledUp);
    void GroundOutRunnerFromThirdScores();
    void GroundOutFirstAndThird(const GroundOutRolls& rolls);
    void GroundOutBasesLoaded(const GroundOutRolls& rolls);

    // ---- runner moves ----
    void OnRunnerAdvance(E_PLAYER_POSITION role, MBaseType targetBase);
    void OnBaseOnBallsRunnerAdvance();
    void OnHitByPitchRunnerAdvance();
    void OnHomeRunRunnerAdvance();
    void OnTripleHitRunnerAdvance();
    void OnDoubleHitRunnerAdvance(float outF_throw, float inF_defense);
    void OnSingleHitRunnerAdvance(float outF_throw, float inF_defense);

    // ---- situations and records ----
    void OnSituation(SimulationResult result);
    void Recording(SimulationResult result);
    void RecordRunsBattedIn(const PlayerPtr& hitter, int count);
    bool RecordBatterReached(SimulationResult result, const PlayerPtr& hitter);
    bool RecordBatterOut(SimulationResult result, const PlayerPtr& hitter);
    bool RecordSteal(SimulationResult result);
    void RecordHomeRun(SimulationResult result, const PlayerPtr& hitter);
    void RecoredRuns(int runs);

    // ---- rolls ----
    bool IsGDP(float runnerRunning, float batterRunning, float inf_Throw);
    bool IsAdvanceTry(float inF_Throw, float runnerRunning);
    bool IsAdvanceSuccess(float inF_Throw, float runnerRunning);
    bool IsAdvanceTry2Success(float inF_Throw, float runnerRunning);
    bool IsOverrunTry(float running, float contact, float outF_throw, float inF_defense);
    bool IsOverrunSuccess(float running, float contact, float outF_throw, float inF_defense);
    bool IsAdvance2Bto3BAtFlyOut(bool isTry, float statGap);
    bool IsHomeTagAtFlyOut(bool isTry, float statGap);

    SimulationResult simulationResult = SimulationResult::_NONE;
    SimulationTurnResult turnResult = SimulationTurnResult::_NONE;
    // The match being simulated; not owned.
    Match::GameManager* gameManager = nullptr;
    PlayerPtr runner1B;
    PlayerPtr runner2B;
    PlayerPtr runner3B;
    bool isSteal = false;
    std::vector<PlayerPtr> outRunnerList;

private:
    // The batter and pitcher of the plate appearance CalcOffence is playing, from its set-up to
    // its turn end: nothing in between changes a line-up, a fielder or the half. batter() and
    // pitcher() answer with them while they are held.
    PlayerPtr heldBatter;
    PlayerPtr heldPitcher;
    // The held player read in place, else the line-up's player copied into spare.
    const PlayerPtr& BatterRef(PlayerPtr& spare) const { return heldBatter ? heldBatter : (spare = batter()); }
    const PlayerPtr& PitcherRef(PlayerPtr& spare) const { return heldPitcher ? heldPitcher : (spare = pitcher()); }

public:

protected:
    // The substitution steps; each side is asked only when its flag is set.
    bool PlayerChange(bool askPitcher, bool askBatter);
    PlayerPtr PlayerOfRole(E_PLAYER_POSITION role) const;
    void PlayAtBat(bool bIncBatting);
    void RebuildField();
    void SetDisplayCount(int strikes, int balls);
};

} // namespace Vark::Orv3
