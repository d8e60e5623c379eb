/*
 * Plays a match by dice rolls on player stats, one step for each GameUpdate. CalcOffence checks
 * for game end, inning end and player changes, then rolls a steal or a plate appearance. The roll
 * leaves one SimulationResult, lists the runners who are out and sends the others to their bases.
 * OnSituation, Recording and GetScore read that result, so they have to agree on what each value
 * means. CalcAITurnEnd applies outs and runs last. The runners are a snapshot taken at the start
 * of the turn, still valid for the records after the moves.
 */
#include "match/simulator/Simulator.h"

#include "app/GameGlobal.h"
#include "app/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "figure/PlayerManager.h"
#include "match/HubEvent.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/loading/DataManager.h"
#include "match/loading/SetUpCheck.h"
#include "match/records/GameResult.h"
#include "match/team/Player.h"
#include "match/team/PlayerAttribute.h"
#include "match/team/Team.h"
#include "mechanism/Actor.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/OffenseManager.h"
#include "model/PlayerBase.h"
#include "net/GameKeeper.h"
#include "tables/StadiumTBL.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace Vark::Orv3 {

namespace {

using Tuning = AISimulationDataType;
using Result = SimulationResult;
using Match::GameSituationType;
using Match::InningType;
using Role = E_PLAYER_POSITION;

float Table(Tuning type) { return AISimulationDataTBL::GetData(type); }

// One player's match stats for several reads: the kept stats when he keeps them, else each read
// through Simulator::GetStat.
class StatReader {
public:
    // The kept stats are looked up once here and only pointed to, so a reader must not outlive the
    // player or be used across a refresh of his attributes.
    explicit StatReader(const Match::Player* player)
        : player(player), kept(player && player->playerAttribute ? player->playerAttribute->KeptStats() : nullptr) {}
    float operator()(PlayerStat type) const {
        const auto index = static_cast<size_t>(type);
        // A stat beyond the ten kept ones goes through GetStat, as does every stat of a player who
        // keeps none.
        return kept && index < kept->size() ? (*kept)[index] : Simulator::GetStat(player, type);
    }

private:
    const Match::Player* player;
    const std::array<float, 10>* kept;
};

// Relies on each family of results being numbered without gaps by runs: Offset(_HIT_2BASE, 2) has
// to be _HIT_2BASE_2POINT. A value inserted into a family would shift the results of the runner
// moves.
Result Offset(Result base, int n) { return static_cast<Result>(static_cast<int>(base) + n); }

// The simulator's calls into the mechanics hub and the figure manager.
namespace Mechanics {

using PlayerPtr = Simulator::PlayerPtr;

// The attacking players whose actors run on first, second and third; none where no one runs.
void GetRunners(Match::GameManager* gm, PlayerPtr& first, PlayerPtr& second, PlayerPtr& third);
void CreateActor(const PlayerPtr& player, Role role, bool left);
void SetupAI(Role role);
bool SetupBatterInPlace(Vark::Mechanism::Actor* actor);
bool SetTargetBase(Vark::Mechanism::Actor* actor, MBaseType base, bool force);
void DestroyRunner(Role role);
void ClearRunner(Match::GameManager* gm);
PlayerPtr PitcherChange(Match::GameManager* gm);
PlayerPtr BatterChange(Match::GameManager* gm);
void ResetManager(Match::GameManager* gm);
void ChangeInning(Match::GameManager* gm, InningType inningType);
void SendPlayerChange(FieldType fieldType, const std::vector<Match::ChangeData>& changes);
void TurnEnd(Match::GameManager* gm);
void RebuildField(Match::GameManager* gm);

} // namespace Mechanics

} // namespace

Simulator::Simulator(Match::GameManager* gameManager) : gameManager(gameManager) { outRunnerList.reserve(3); }

// ---- derived ----

Match::GameInfo* Simulator::gameInfo() const { return gameManager ? gameManager->gameInfo.get() : nullptr; }
Match::Team* Simulator::attackTeam() const { return gameManager ? gameManager->attackTeam() : nullptr; }
Match::Team* Simulator::defenseTeam() const { return gameManager ? gameManager->defenseTeam() : nullptr; }

// During a turn the held batter answers, so each step of the turn sees the same player. Outside a
// turn the team is asked. pitcher() works the same way.
Simulator::PlayerPtr Simulator::batter() const {
    if (heldBatter) return heldBatter;
    const Match::Team* team = attackTeam();
    return team ? team->curBatter() : nullptr;
}
Simulator::PlayerPtr Simulator::pitcher() const {
    if (heldPitcher) return heldPitcher;
    const Match::Team* team = defenseTeam();
    return team ? team->pitcher() : nullptr;
}
Simulator::PlayerPtr Simulator::catcher() const {
    const Match::Team* team = defenseTeam();
    return team ? team->catcher() : nullptr;
}

// The runners come from the snapshot GetRunners took, not from the bases as they stand after a
// move. Other roles give null.
Simulator::PlayerPtr Simulator::PlayerOfRole(E_PLAYER_POSITION role) const {
    switch (role) {
    case Role::ePP_BATTER: return batter();
    case Role::ePP_RUNNER_1B: return runner1B;
    case Role::ePP_RUNNER_2B: return runner2B;
    case Role::ePP_RUNNER_3B: return runner3B;
    default: return nullptr;
    }
}

// ---- virtual operations ----

void Simulator::GameStart() {
    // The stadium has to be set before the defenders get their actors, as their formations depend
    // on it.
    SetHomeStadium();
    InitDefender(attackTeam());
    InitDefender(defenseTeam());
    Match::GameRecorder::OnGameStart();
}

// The batting order moves on only after a finished plate appearance; after a steal or a player
// change the same batter stays up. The third out does not end the half at once: that call still
// returns _NEXT_BATTER, and the next one finds the out count above 2 and returns _INNING_CHANGE.
void Simulator::GameUpdate(SimulationTurnResult& result) {
    result = CalcOffence();
    turnResult = result;
    if (result == SimulationTurnResult::_NEXT_BATTER || result == SimulationTurnResult::_SCORE) {
        if (Match::Team* team = attackTeam()) team->IncBattingOrder();
        InitBatter();
    } else if (result == SimulationTurnResult::_INNING_CHANGE) {
        OnSimulationTurnResult_InningChange();
    }
    if (gameManager && gameManager->gameRecorder) gameManager->gameRecorder->ChangeScore();
}

// A match built without a stadium plays at the home club's, where the fielders' formations are.
void Simulator::SetHomeStadium() const {
    const auto& info = Vark::Mechanism::Instance::INFO_CONTAINER;
    const Match::Team* home = gameManager ? gameManager->homeTeam.get() : nullptr;
    // A stadium that is already set is kept; without a home team or its info nothing is chosen.
    if (!info || info->stadiumTID != 0 || !home || !home->teamInfo) return;
    const int stadium = Match::SetUpCheck::HomeStadiumOf(Match::SetUpCheck::ClubOf(*home->teamInfo));
    // A stadium missing from the table is not set, so the container keeps its 0.
    if (!StadiumTBL::GetDicData().Find(stadium)) return;
    info->SetStadiumTID(stadium);
    info->SetHomeDugOut1B(Match::MatchUtility::IsHomeDugOut1B(stadium));
}

void Simulator::GameFinish() {
    Match::GameRecorder::OnGameEnd();
    Match::DataManager* data = Match::Instance::dataMgr;
    // Gathering comes after OnGameEnd, so the result reads the recorders once the end-of-game step
    // has run.
    if (data && data->gameResult && gameManager) data->gameResult->GatherBy(*gameManager);
}

// Only puts the player on the list. The outs are counted by the overload without arguments at the
// turn end, so the out count stays as it was before the play while the play is worked out. An
// empty base adds nothing.
void Simulator::SetRunnerOut(E_PLAYER_POSITION role) {
    if (role != Role::ePP_BATTER && role != Role::ePP_RUNNER_1B && role != Role::ePP_RUNNER_2B &&
        role != Role::ePP_RUNNER_3B)
        return;
    PlayerPtr player = PlayerOfRole(role);
    if (player) outRunnerList.push_back(player);
}

// One roll from 0 to 100 is cut into slices: first the out, then walk and hit by pitch in
// Execute_BB, and the rest is a hit. With an out chance of 65, a walk chance of 8 and a
// hit-by-pitch chance of 1, a roll of 70 is a walk, 73.5 hits the batter and 80 is a hit.
void Simulator::Execute() {
    const SimulatorStat_B statBatter = GetBatterStat(batter());
    const SimulatorStat_P statPitcher = GetPitcherStat(pitcher());
    const float con = statBatter.GetStat(SimStat_B::B_Contact);
    const float pow = statBatter.GetStat(SimStat_B::B_Power);
    const float ctl = statPitcher.GetStat(SimStat_P::P_Control);
    const float stf = statPitcher.GetStat(SimStat_P::P_Stuff);
    const float men = statPitcher.GetStat(SimStat_P::P_Mental);

    // The gap is batter minus pitcher. Contact 80 and power 70 give 77; control 75, stuff 80 and
    // mental 60 give 75; the gap is 2.
    const float out = LerpByStatGap(Tuning::APM_OUT_PER_MIN, Tuning::APM_OUT_PER_MAX,
                                    (con * 0.7f + pow * 0.3f) - (ctl * 0.6f + stf * 0.3f + men * 0.1f));
    const float r = engine::Random::Range(0.0f, 100.0f);
    if (r < out) {
        Execute_Out(statBatter, statPitcher);
        return;
    }
    // Passing on what is left of the roll, not a new one, keeps the slices side by side, so the
    // chances add up on one scale.
    if (Execute_BB(r - out, statBatter, statPitcher)) return;
    // The fielders are averaged only when the ball is a hit; the out branch reads the few stats it
    // needs itself.
    Execute_Hit(statBatter, statPitcher, GetDefenderStat());
}

SimulationTurnResult Simulator::CalcOffence() {
    simulationResult = Result::_NONE;
    Match::GameInfo* info = gameInfo();
    if (!info || info->IsGameEnd()) return SimulationTurnResult::_GAME_END;
    if (info->outCount > 2) return SimulationTurnResult::_INNING_CHANGE;
    // A change takes the whole step: no pitch is thrown, and the plate appearance comes with a
    // later call, when the new players are in place.
    if (CalcPlayerChange()) return SimulationTurnResult::_CHANGE_PLAYER;

    // Held until the turn end, which counts the outs.
    struct Hold {
        Simulator& simulator;
        explicit Hold(Simulator& s) : simulator(s) {
            // Nothing is held yet at this point, so batter() and pitcher() ask the teams, and
            // their answers are fixed for the turn.
            simulator.heldBatter = simulator.batter();
            simulator.heldPitcher = simulator.pitcher();
        }
        ~Hold() {
            simulator.heldBatter.reset();
            simulator.heldPitcher.reset();
        }
    };
    std::optional<Hold> hold(std::in_place, *this);
    // Has to run before the steal roll: it reads isSteal as the last turn left it and then clears
    // it for this one.
    ResetTurn();
    // The attributes are refreshed before any stat of this turn is read, for the batter here and
    // the pitcher below.
    if (const PlayerPtr& player = heldBatter; player && player->playerAttribute)
        player->playerAttribute->RefreshAttributes();
    if (const PlayerPtr& player = heldPitcher; player && player->playerAttribute)
        player->playerAttribute->RefreshAttributes();
    Mechanics::GetRunners(gameManager, runner1B, runner2B, runner3B);
    // A steal attempt, made or failed, takes the place of the plate appearance, so only one result
    // arises in a turn.
    if (OnStealBase())
        isSteal = true;
    else
        Execute();
    // Situations and records are written before the turn end, while the held players and the
    // runner snapshot describe the play and the out count is still the old one.
    OnSituation(simulationResult);
    Recording(simulationResult);
    // Let go before the turn end. The batting order has not moved yet, as GameUpdate does that
    // after this method returns, so batter() still names the same man when the outs are counted.
    hold.reset();
    return CalcAITurnEnd(!isSteal);
}

bool Simulator::CalcPlayerChange() { return PlayerChange(true, true); }

// The pitcher is handled first, then the batter, and each change is sent on its own because it
// belongs to another side. Returns true when at least one change was made; the field is then
// rebuilt once, even after two changes.
bool Simulator::PlayerChange(bool askPitcher, bool askBatter) {
    Match::GameInfo* info = gameInfo();
    Match::Team* defense = defenseTeam();
    Match::Team* attack = attackTeam();
    if (!gameManager || !gameManager->gameAct || !info || !defense || !attack) return false;
    const int inning = info->inning();
    bool changed = false;
    std::vector<Match::ChangeData> changes;
    FieldType side = FieldType::Max;

    // The players leaving are looked up only for a change.
    PlayerPtr inPitcher = askPitcher ? Mechanics::PitcherChange(gameManager) : nullptr;
    PlayerPtr outPitcher = inPitcher ? pitcher() : nullptr;
    // ChangePlayer has the last word: when it returns false, nothing is sent and the change does
    // not count.
    if (inPitcher && outPitcher && defense->ChangePlayer(inning, outPitcher->cardTID(), inPitcher->cardTID())) {
        changes.emplace_back(static_cast<uint8_t>(inning), inPitcher->cardTID(), outPitcher->cardTID());
        side = defense->fieldType();
        changed = true;
    }
    if (!changes.empty()) {
        Send_PlayerChange(side, changes);
        // Emptied so that the batter's message does not repeat the pitcher's change under the
        // wrong side.
        changes.clear();
    }

    PlayerPtr inBatter = askBatter ? Mechanics::BatterChange(gameManager) : nullptr;
    PlayerPtr outBatter = inBatter ? batter() : nullptr;
    if (inBatter && outBatter && attack->ChangePlayer(inning, outBatter->cardTID(), inBatter->cardTID())) {
        // The outgoing batter is reported before the incoming one, and both only after the team
        // accepted the change.
        Match::GameRecorder::OnSituation(GameSituationType::CHANGE_OUT, outBatter, 0);
        Match::GameRecorder::OnSituation(GameSituationType::CHANGE_IN, inBatter, 0);
        changes.emplace_back(static_cast<uint8_t>(inning), inBatter->cardTID(), outBatter->cardTID());
        side = attack->fieldType();
        changed = true;
    }
    if (!changes.empty()) Send_PlayerChange(side, changes);

    if (!changed) return false;
    RebuildField();
    return true;
}

void Simulator::RebuildField() {
    Mechanics::RebuildField(gameManager);
    Mechanics::ResetManager(gameManager);
}

// The half has to change first, because the actors are then created for the teams that defend and
// attack from now on. The runners of the old half are cleared before the new batter is set up.
void Simulator::OnSimulationTurnResult_InningChange() {
    Match::GameRecorder::InningPitcherRecord().Reset();
    Match::GameInfo* info = gameInfo();
    if (info) {
        info->ChangeInning();
        Mechanics::ChangeInning(gameManager, info->inningType());
    }
    Mechanics::ClearRunner(gameManager);
    InitDefender(defenseTeam());
    InitBatter();
    // A failed steal can make the third out and leaves isSteal true. Without this line the next
    // ResetTurn would take the new half's first batter for the one already at bat and skip his
    // entry.
    isSteal = false;
}

// True for a failed attempt as well, since the turn is used up either way. Only the stealing
// runner moves; a failed one is put on the out list. False means that nobody ran.
bool Simulator::OnStealBase() {
    simulationResult = CalcStealBase();
    switch (simulationResult) {
    case Result::_STEAL_12BASE: OnRunnerAdvance(Role::ePP_RUNNER_1B, MBaseType::Base2); return true;
    case Result::_STEAL_23BASE: OnRunnerAdvance(Role::ePP_RUNNER_2B, MBaseType::Base3); return true;
    case Result::_STEAL_3HBASE: OnRunnerAdvance(Role::ePP_RUNNER_3B, MBaseType::BaseH); return true;
    case Result::_STEAL_12BASE_FAIL: SetRunnerOut(Role::ePP_RUNNER_1B); return true;
    case Result::_STEAL_23BASE_FAIL: SetRunnerOut(Role::ePP_RUNNER_2B); return true;
    case Result::_STEAL_3HBASE_FAIL: SetRunnerOut(Role::ePP_RUNNER_3B); return true;
    default: return false;
    }
}

void Simulator::OnSituation(Match::GameSituationType type, const PlayerPtr& player, int extraValue) {
    // The pitches count in every simulated match, while the situation itself is passed on only
    // when the user's team plays on one of the sides.
    CalcPitchCount(type);
    const Match::Team* attack = attackTeam();
    const Match::Team* defense = defenseTeam();
    if ((attack && attack->isMyTeam()) || (defense && defense->isMyTeam()))
        Match::GameRecorder::OnSituation(type, player, extraValue);
}

// ---- turn ----

void Simulator::InitBatter() {
    PlayerPtr player = batter();
    const Match::Team* team = attackTeam();
    if (!player || !team || !player->playerBase) return;
    const bool left = Match::MatchUtility::IsLeftHand(false, player->playerBase->batterHand());
    Mechanics::CreateActor(player, Role::ePP_BATTER, left);
}

void Simulator::InitDefender(Match::Team* team) {
    if (!team) return;
    for (const auto& [position, player] : team->defender) {
        if (!player || !player->playerBase) continue;
        const Role role = Match::MatchUtility::ConvertPositionType(position);
        // A position without a role on the field gets no actor.
        if (role == Role::ePP_NONE) continue;
        // The pitcher's side is taken from his throwing hand, that of the other fielders from the
        // batting hand with the fielding flag set.
        const bool left = role == Role::ePP_P ? Match::MatchUtility::IsLeftPitch(player->playerBase->pitcherHand())
                                              : Match::MatchUtility::IsLeftHand(true, player->playerBase->batterHand());
        Mechanics::CreateActor(player, role, left);
    }
}

void Simulator::ResetTurn() {
    // After a steal the same batter is still up, so he is neither set up again nor entered a
    // second time; a second entry would count as a new at-bat.
    if (!isSteal) {
        // The held players as they are, without copies; nothing below changes who bats or pitches.
        PlayerPtr lookedBatter, lookedPitcher;
        const PlayerPtr& player = BatterRef(lookedBatter);
        // An actor made for fielding has no runner brain: such a batter gets a batter actor.
        if (player && player->isActorSetupBatter()) {
            if (player->actorPosition() != Role::ePP_BATTER) player->SetActorPosition(Role::ePP_BATTER);
            // The short set-up covers a batter whose actor is already the batter-runner and has no
            // body. When it declines, the full set-up by role follows.
            if (!Mechanics::SetupBatterInPlace(player->actor.get())) {
                player->SetupActorBatter();
                Mechanics::SetupAI(Role::ePP_BATTER);
            }
        } else {
            InitBatter();
            Mechanics::SetupAI(Role::ePP_BATTER);
        }
        // Gives the batter the pitcher he faces, whom the recorder charges for the coming plate
        // appearance and for a run this batter scores later.
        Match::GameRecorder::OnEnterAtBat(player, PitcherRef(lookedPitcher));
    }
    simulationResult = Result::_NONE;
    isSteal = false;
}

// Applies the listed outs. On a double play the list holds the batter and the runner from first:
// the out count rises by 2, but only the runner passes on to OnRunnerOut, because the batter's out
// is already recorded as part of his plate appearance.
void Simulator::SetRunnerOut() {
    Match::GameInfo* info = gameInfo();
    for (const PlayerPtr& player : outRunnerList) {
        if (info) info->IncOutCount();
        if (player.get() == batter().get()) continue;
        Match::GameRecorder::OnRunnerOut(pitcher());
        Mechanics::SetTargetBase(player->actor.get(), MBaseType::BaseH, false);
    }
    // Cleared here, as the next turn adds to the same list.
    outRunnerList.clear();
}

// The fullest states are tested first. Were a single base asked earlier, runners on first and
// second would be read as a runner on first alone.
SimulationRunnerInfo Simulator::GetBaseOnRunnerState() const {
    const bool first = runner1B != nullptr, second = runner2B != nullptr, third = runner3B != nullptr;
    if (first && second && third) return SimulationRunnerInfo::_AB_RUNNER;
    if (first && second) return SimulationRunnerInfo::_12B_RUNNER;
    if (second && third) return SimulationRunnerInfo::_23B_RUNNER;
    if (first && third) return SimulationRunnerInfo::_13B_RUNNER;
    if (first) return SimulationRunnerInfo::_1B_RUNNER;
    if (second) return SimulationRunnerInfo::_2B_RUNNER;
    if (third) return SimulationRunnerInfo::_3B_RUNNER;
    return SimulationRunnerInfo::_NB_RUNNER;
}

int Simulator::GetScore() const { return GetScore(simulationResult); }

// The one table of runs for each result; the scoreboard and the batter's records both use it. The
// home run names count the batter, so _HOMERUN_1RUNNER is one run. Results not listed score
// nothing, among them double plays that end the inning with a runner sent home.
int Simulator::GetScore(SimulationResult result) {
    switch (result) {
    case Result::_BALLS_1POINT:
    case Result::_BALLS_HBP_1POINT:
    case Result::_HIT_1POINT:
    case Result::_HIT_2BASE_1POINT:
    case Result::_HIT_3BASE_1POINT:
    case Result::_OUTFIELD_F_OUT_3BASE_2_HOME_1POINT:
    case Result::_OUTFIELD_F_OUT_23BASE_2_3HOME_1POINT:
    case Result::_INFIELD_B_OUT_3BASE_2_HOME_1POINT:
    case Result::_INFIELD_B_2OUT_3BASE_2_HOME_1POINT:
    case Result::_INFIELD_B_2OUT_23BASE_2_3HOME_1POINT:
    case Result::_INFIELD_B_2OUT_13BASE_2_2HOME_1POINT:
    case Result::_STEAL_3HBASE:
    case Result::_HOMERUN_1RUNNER: return 1;
    case Result::_HIT_2POINT:
    case Result::_HIT_2BASE_2POINT:
    case Result::_HIT_3BASE_2POINT:
    case Result::_HOMERUN_2RUNNER: return 2;
    case Result::_HIT_2BASE_3POINT:
    case Result::_HIT_3BASE_3POINT:
    case Result::_HOMERUN_3RUNNER: return 3;
    case Result::_HOMERUN_4RUNNER: return 4;
    default: return 0;
    }
}

// The lead runner decides. A runner on third rolls first; when he stays, a runner on first may
// still go if second is empty. With second taken and third empty only the man on second rolls, and
// the one on first stays.
SimulationResult Simulator::CalcStealBase() {
    const float x = GetStat(catcher(), PlayerStat::B_Throw);
    auto attempt = [&](const PlayerPtr& runner, Tuning tryMin, Tuning tryMax, Tuning sucMin, Tuning sucMax, Result success, Result fail) {
        // The catcher's throwing minus the runner's running: throwing 70 against running 85 gives
        // -15. The same gap serves both rolls, first whether he goes, then whether he makes it.
        const float gap = x - GetStat(runner, PlayerStat::B_Running);
        if (!Match::MatchUtility::CheckRandomPer100(LerpByStatGap(tryMin, tryMax, gap))) return Result::_NONE;
        return Match::MatchUtility::CheckRandomPer100(LerpByStatGap(sucMin, sucMax, gap)) ? success : fail;
    };
    if (runner3B) {
        const Result result = attempt(runner3B, Tuning::APM_STEAL_3BR_TRY_PER_MIN, Tuning::APM_STEAL_3BR_TRY_PER_MAX,
                                 Tuning::APM_STEAL_3BR_SUC_PER_MIN, Tuning::APM_STEAL_3BR_SUC_PER_MAX, Result::_STEAL_3HBASE,
                                 Result::_STEAL_3HBASE_FAIL);
        // Only a stay lets the search go on, so at most one runner tries in a turn.
        if (result != Result::_NONE) return result;
    } else if (runner2B) {
        return attempt(runner2B, Tuning::APM_STEAL_2BR_TRY_PER_MIN, Tuning::APM_STEAL_2BR_TRY_PER_MAX,
                       Tuning::APM_STEAL_2BR_SUC_PER_MIN, Tuning::APM_STEAL_2BR_SUC_PER_MAX, Result::_STEAL_23BASE,
                       Result::_STEAL_23BASE_FAIL);
    }
    if (runner1B && !runner2B)
        return attempt(runner1B, Tuning::APM_STEAL_1BR_TRY_PER_MIN, Tuning::APM_STEAL_1BR_TRY_PER_MAX,
                       Tuning::APM_STEAL_1BR_SUC_PER_MIN, Tuning::APM_STEAL_1BR_SUC_PER_MAX, Result::_STEAL_12BASE,
                       Result::_STEAL_12BASE_FAIL);
    return Result::_NONE;
}

SimulationTurnResult Simulator::CalcAITurnEnd(bool bIncBatting) {
    // Outs are applied before the hub ends its turn and before the runs reach the scoreboard.
    SetRunnerOut();
    Mechanics::TurnEnd(gameManager);
    const int runs = GetScore();
    Match::GameInfo* info = gameInfo();
    if (runs > 0 && info) info->AddScore(runs, InningType::Max);
    // A steal returns _STEAL_BASE even when it scored, so GameUpdate keeps the batter; the run of
    // a steal of home has been added just above.
    if (!bIncBatting) return SimulationTurnResult::_STEAL_BASE;
    return runs > 0 ? SimulationTurnResult::_SCORE : SimulationTurnResult::_NEXT_BATTER;
}

void Simulator::Send_PlayerChange(FieldType fieldType, const std::vector<Match::ChangeData>& lstChange) {
    if (lstChange.empty() || fieldType == FieldType::Max) return;
    Mechanics::SendPlayerChange(fieldType, lstChange);
}

// Sets the shown count, adds the pitches to the pitcher and returns them. The estimate grows with
// the batter's contact and shrinks with control and stuff: contact 80, control 70 and stuff 70
// give 2 + 4 - 1.75 = 4.25, rounded to 4 pitches.
int Simulator::CalcPitchCount(Match::GameSituationType type) {
    // The held players are read in place; a copy only when none is held.
    PlayerPtr spareThrower, spareBatter;
    const PlayerPtr& thrower = PitcherRef(spareThrower);
    const PlayerPtr& hitter = BatterRef(spareBatter);
    const StatReader pitching(thrower.get());
    const float ctl = pitching(PlayerStat::P_Control);
    const float stf = pitching(PlayerStat::P_Stuff);
    // The stat floor normally keeps contact above 0; a contact of 0 or less reads as 1, and the
    // count never goes below one pitch.
    const float con = std::max(GetStat(hitter, PlayerStat::B_Contact), 1.0f);
    const int count = std::max(engine::Math::RoundHalfEvenToInt(2.0f * con / 80.0f + 4.0f - (ctl + stf) / con), 1);
    // The last pitch is left out of the shown count, as it ends the play. With 4 pitches, 3 remain
    // to be split: a draw of 1 shows one strike and two balls, a draw of 3 shows two strikes and
    // no ball.
    const int b = count - 1;
    // A one-pitch appearance has nothing to split, so no number is drawn.
    const int c = b < 1 ? 0 : engine::Random::Range(0, b);
    int strikes = std::min(c, 2);
    int balls = std::min(b - c, 3);
    int pitches = b;
    // The result overrules the estimate: with a count of 4, a walk shows three balls and takes 6
    // pitches, a strikeout shows two strikes and takes 5. A steal shows an empty count but still
    // adds the 3 pitches.
    switch (type) {
    case GameSituationType::SB:
    case GameSituationType::CS: strikes = 0, balls = 0; break;
    case GameSituationType::BB: balls = 3, pitches = count + 2; break;
    case GameSituationType::SO: strikes = 2, pitches = count + 1; break;
    default: break;
    }
    SetDisplayCount(strikes, balls);
    if (thrower && pitches > 0) thrower->IncPitchCount(pitches);
    return pitches;
}

void Simulator::SetDisplayCount(int strikes, int balls) {
    Match::GameInfo* info = gameInfo();
    if (!info) return;
    info->SetStrikeCount(strikes);
    info->SetBallCount(balls);
}

// ---- stats ----

SimulatorStat_B Simulator::GetBatterStat(const PlayerPtr& player) const {
    const StatReader read(player.get());
    SimulatorStat_B stat;
    stat.SetStat(SimStat_B::B_Contact, read(PlayerStat::B_Contact));
    stat.SetStat(SimStat_B::B_Power, read(PlayerStat::B_Power));
    stat.SetStat(SimStat_B::B_Running, read(PlayerStat::B_Running));
    return stat;
}

SimulatorStat_P Simulator::GetPitcherStat(const PlayerPtr& player) const {
    const StatReader read(player.get());
    SimulatorStat_P stat;
    stat.SetStat(SimStat_P::P_Control, read(PlayerStat::P_Control));
    stat.SetStat(SimStat_P::P_Stuff, read(PlayerStat::P_Stuff));
    stat.SetStat(SimStat_P::P_Mental, read(PlayerStat::P_Mental));
    stat.SetStat(SimStat_P::P_Physical, read(PlayerStat::P_Physical));
    if (player && player->playerAttribute) {
        // One pitch is drawn at random for the plate appearance, and movement and speed are those
        // of that pitch. Without attributes or without the pitch both are left unset.
        stat.pitchTID = player->playerAttribute->GetRandomPitchTID();
        if (const PlayerPitchStat* pitch = player->playerAttribute->GetPitch(stat.pitchTID)) {
            stat.SetStat(SimStat_P::P_Movement, static_cast<float>(pitch->movement()));
            stat.SetStat(SimStat_P::P_Speed, static_cast<float>(pitch->velocityAvg()));
        }
    }
    return stat;
}

SimulatorStat_D Simulator::GetDefenderStat() const {
    using Position = PlayerPosition;
    // The averages: outfield defence and throwing over LF, CF, RF; infield throwing over SS, 2B,
    // 3B; infield defence over C, 1B, 2B, SS, 3B, each summed in that order.
    // The fielders by position in one pass over the defence; an empty position reads as none.
    std::array<const Match::Player*, static_cast<size_t>(Position::Max) + 1> at{};
    // Sized one past Max so that Max itself has a place; a position beyond that is dropped.
    // Without a defending team each entry stays null and reads the lowest stat.
    if (const Match::Team* team = defenseTeam())
        for (const auto& [position, player] : team->defender)
            if (static_cast<size_t>(position) < at.size()) at[static_cast<size_t>(position)] = player.get();
    // The eight fielders read, each once.
    auto reader = [&at](Position position) { return StatReader(at[static_cast<size_t>(position)]); };
    const StatReader c = reader(Position::C), fb = reader(Position::FB), sb = reader(Position::SB), tb = reader(Position::TB),
                     ss = reader(Position::SS), lf = reader(Position::LF), cf = reader(Position::CF), rf = reader(Position::RF);
    auto average = [](PlayerStat statType, std::initializer_list<const StatReader*> fielders) {
        float sum = 0.0f;
        for (const StatReader* fielder : fielders) sum += (*fielder)(statType);
        // Always divides by the full number of positions, so an empty one pulls the average down
        // and does not drop out of it.
        return sum / static_cast<float>(fielders.size());
    };
    SimulatorStat_D stat;
    stat.SetStat(SimStat_D::outF_Defense, average(PlayerStat::B_Defense, {&lf, &cf, &rf}));
    stat.SetStat(SimStat_D::inF_Throw, average(PlayerStat::B_Throw, {&ss, &sb, &tb}));
    stat.SetStat(SimStat_D::outF_Throw, average(PlayerStat::B_Throw, {&lf, &cf, &rf}));
    stat.SetStat(SimStat_D::inF_Defense_5, average(PlayerStat::B_Defense, {&c, &fb, &sb, &ss, &tb}));
    return stat;
}

float Simulator::GetDefenderStatAverage(PlayerStat statType, std::span<const PlayerPosition> positions) const {
    // The lowest stat for an empty list avoids a division by zero.
    if (positions.empty()) return GameGlobal::minStatusLimit();
    const Match::Team* team = defenseTeam();
    static const PlayerPtr none;
    float sum = 0.0f;
    for (PlayerPosition position : positions) {
        const PlayerPtr* player = &none;
        if (team)
            if (const auto it = team->defender.find(position); it != team->defender.end()) player = &it->second;
        // A missing fielder adds the lowest stat. If that were 40, two fielders at 80 and one
        // empty position would average about 66.7.
        sum += GetStat(*player, statType);
    }
    return sum / static_cast<float>(positions.size());
}

float Simulator::GetStat(const PlayerPtr& player, PlayerStat type) { return GetStat(player.get(), type); }

float Simulator::GetStat(const Match::Player* player, PlayerStat type) {
    // Someone without attributes, or nobody at all, plays with the lowest stat, so callers may
    // pass empty bases and positions.
    if (!player || !player->playerAttribute) return GameGlobal::minStatusLimit();
    return player->playerAttribute->GetStat(type);
}

// Turns a stat gap into a chance in percent. If the gap range were -50 to 50 and the chances 10
// and 30, a gap of 0 would give 20 and a gap of 80 would be held at 30. min and max name the ends
// of the gap range, so the chance may also fall as the gap grows. The sign of the gap therefore
// matters in every call.
float Simulator::LerpByStatGap(AISimulationDataType min, AISimulationDataType max, float gap) {
    // Every kind of the enum lies inside the table.
    const auto& data = AISimulationDataTBL::Inst().data;
    auto table = [&data](Tuning type) { return data[static_cast<size_t>(type)]; };
    const float low = table(Tuning::APM_DEFAULT_VALUE_MIN);
    const float high = table(Tuning::APM_DEFAULT_VALUE_MAX);
    // An empty gap range gives the min chance and avoids dividing by zero.
    const float t = high == low ? 0.0f : std::clamp((gap - low) / (high - low), 0.0f, 1.0f);
    const float chance = table(min) + (table(max) - table(min)) * t;
    return std::max(chance, 0.0f);
}

// ---- outcomes ----

void Simulator::Execute_Out(const SimulatorStat_B& statBatter, const SimulatorStat_P& statPitcher) {
    // The batter is out on every path below, so he goes on the list first; a runner doubled up
    // later follows him.
    SetRunnerOut(Role::ePP_BATTER);
    const float con = statBatter.GetStat(SimStat_B::B_Contact);
    const float pow = statBatter.GetStat(SimStat_B::B_Power);
    const float ctl = statPitcher.GetStat(SimStat_P::P_Control);
    const float stf = statPitcher.GetStat(SimStat_P::P_Stuff);
    // A fresh roll splits the outs into strikeout, ground ball and fly ball. With 20 for the
    // strikeout and 45 for the infield, a roll of 15 strikes him out, 60 leaves 40 and is a ground
    // ball, and 70 leaves 50 and is a fly ball.
    const float k = LerpByStatGap(Tuning::APM_OUT_K_PER_MIN, Tuning::APM_OUT_K_PER_MAX, con - (ctl * 0.7f + stf * 0.3f));
    const float r = engine::Random::Range(0.0f, 100.0f);
    if (r < k) {
        simulationResult = Result::_STRIKE_OUT;
        return;
    }
    const float infield =
        LerpByStatGap(Tuning::APM_OUT_I_PER_MIN, Tuning::APM_OUT_I_PER_MAX, (con * 0.3f + pow * 0.7f) - (ctl * 0.3f + stf * 0.7f));
    const bool ground = r - k < infield;
    simulationResult = ground ? Result::_INFIELD_B_OUT : Result::_OUTFIELD_F_OUT;
    const Match::GameInfo* info = gameInfo();
    // With two outs before the play the batter's out ends the half, so no runner is rolled or
    // moved and the plain result stands.
    if (info && info->outCount >= 2) return;
    // A ground ball reads only the infield's throwing, a fly ball only the outfield's, summed
    // in the order the whole set of averages sums them.
    using Position = PlayerPosition;
    static constexpr std::array<Position, 3> kInfield{Position::SS, Position::SB, Position::TB};
    static constexpr std::array<Position, 3> kOutfield{Position::LF, Position::CF, Position::RF};
    SimulatorStat_D statDefender;
    if (ground) {
        statDefender.SetStat(SimStat_D::inF_Throw, GetDefenderStatAverage(PlayerStat::B_Throw, kInfield));
        On_INFIELD_B_OUT(statBatter, statPitcher, statDefender);
    } else {
        statDefender.SetStat(SimStat_D::outF_Throw, GetDefenderStatAverage(PlayerStat::B_Throw, kOutfield));
        On_OUTFIELD_F_OUT(statBatter, statPitcher, statDefender);
    }
}

bool Simulator::Execute_BB(float remainder, const SimulatorStat_B& statBatter, const SimulatorStat_P& statPitcher) {
    const float con = statBatter.GetStat(SimStat_B::B_Contact);
    const float ctl = statPitcher.GetStat(SimStat_P::P_Control);
    // Here the gap is pitcher minus batter, the other way round from the out roll.
    const float walk = LerpByStatGap(Tuning::APM_BB_PER_MIN, Tuning::APM_BB_PER_MAX, ctl - con);
    if (remainder < walk) {
        OnBaseOnBallsRunnerAdvance();
        return true;
    }
    // Subtracting control from the sum of the two limits mirrors it within the stat range: with
    // limits 40 and 100, control 90 becomes 50 and control 50 becomes 90.
    const float hbp = Match::MatchUtility::LerpByStat(
        Table(Tuning::APM_HB_PER_MIN), Table(Tuning::APM_HB_PER_MAX),
        GameGlobal::minStatusLimit() + GameGlobal::maxStatusLimit() - ctl);
    // The walk's slice is taken off first. What lies beyond both slices returns false and leaves
    // the hit to Execute.
    if (remainder - walk < hbp) {
        OnHitByPitchRunnerAdvance();
        return true;
    }
    return false;
}

// Another fresh roll, cut in the order home run, double, triple; the rest is a single. With
// chances of 10, 20 and 3, a roll of 31 leaves 1 after the first two slices and is a triple, while
// 50 is a single.
void Simulator::Execute_Hit(const SimulatorStat_B& statBatter, const SimulatorStat_P& statPitcher,
                            const SimulatorStat_D& statDefender) {
    const float con = statBatter.GetStat(SimStat_B::B_Contact);
    const float pow = statBatter.GetStat(SimStat_B::B_Power);
    const float run = statBatter.GetStat(SimStat_B::B_Running);
    const float ctl = statPitcher.GetStat(SimStat_P::P_Control);
    const float stf = statPitcher.GetStat(SimStat_P::P_Stuff);
    const float oT = statDefender.GetStat(SimStat_D::outF_Throw);
    const float iD5 = statDefender.GetStat(SimStat_D::inF_Defense_5);

    const float r = engine::Random::Range(0.0f, 100.0f);
    const float hr =
        LerpByStatGap(Tuning::APM_HIT_HR_PER_MIN, Tuning::APM_HIT_HR_PER_MAX, (ctl * 0.2f + stf * 0.8f) - (pow * 0.9f + con * 0.1f));
    if (r < hr) {
        OnHomeRunRunnerAdvance();
        return;
    }
    // The batter's running weighs in here as well as his bat, but the fielders do not; the
    // triple's gap sets fielders against batter and leaves the pitcher out.
    const float twoBase = LerpByStatGap(Tuning::APM_HIT_2B_PER_MIN, Tuning::APM_HIT_2B_PER_MAX,
                                        (ctl * 0.3f + stf * 0.7f) - (con * 0.3f + pow * 0.3f + run * 0.4f));
    if (r - hr < twoBase) {
        OnDoubleHitRunnerAdvance(oT, iD5);
        return;
    }
    const float threeBase =
        LerpByStatGap(Tuning::APM_HIT_3B_PER_MIN, Tuning::APM_HIT_3B_PER_MAX, (oT * 0.8f + iD5 * 0.2f) - (con * 0.2f + run * 0.8f));
    if (r - hr - twoBase < threeBase) {
        OnTripleHitRunnerAdvance();
        return;
    }
    OnSingleHitRunnerAdvance(oT, iD5);
}

// The four rolls come first, in this order, whatever the bases (an empty base reads the lowest
// stat); then the base state picks the runners' moves and the result.
void Simulator::On_INFIELD_B_OUT(const SimulatorStat_B& statBatter, const SimulatorStat_P&,
                                 const SimulatorStat_D& statDefender) {
    const GroundOutRolls rolls = RollGroundOut(statBatter, statDefender);
    // The plain ground out is the default; the helpers below replace it when a second out or a run
    // comes with it.
    simulationResult = Result::_INFIELD_B_OUT;
    switch (GetBaseOnRunnerState()) {
    case SimulationRunnerInfo::_NB_RUNNER: break;
    case SimulationRunnerInfo::_1B_RUNNER: GroundOutRunnerOnFirst(rolls.firstDoubledUp); break;
    case SimulationRunnerInfo::_2B_RUNNER:
        if (rolls.secondAdvances) OnRunnerAdvance(Role::ePP_RUNNER_2B, MBaseType::Base3);
        break;
    case SimulationRunnerInfo::_3B_RUNNER:
        if (rolls.thirdAdvances) GroundOutRunnerFromThirdScores();
        break;
    case SimulationRunnerInfo::_12B_RUNNER:
        GroundOutRunnerOnFirst(rolls.firstDoubledUp);
        // The runner from second reaches third whether or not the one behind him is doubled up;
        // his own roll is not used, as the ground ball forces him on.
        OnRunnerAdvance(Role::ePP_RUNNER_2B, MBaseType::Base3);
        break;
    case SimulationRunnerInfo::_23B_RUNNER:
        // With first empty nobody is forced, so both move together on the roll of the runner from
        // third, or both stay.
        if (rolls.thirdAdvances) {
            OnRunnerAdvance(Role::ePP_RUNNER_2B, MBaseType::Base3);
            GroundOutRunnerFromThirdScores();
        }
        break;
    case SimulationRunnerInfo::_13B_RUNNER: GroundOutFirstAndThird(rolls); break;
    case SimulationRunnerInfo::_AB_RUNNER: GroundOutBasesLoaded(rolls); break;
    }
}

// Rolls for every base, even an empty one, so the order of the random draws here does not depend
// on who is on. IsAdvanceTry2Success may draw once or twice.
Simulator::GroundOutRolls Simulator::RollGroundOut(const SimulatorStat_B& statBatter,
                                                   const SimulatorStat_D& statDefender) {
    const float iT = statDefender.GetStat(SimStat_D::inF_Throw);
    const float batterRun = statBatter.GetStat(SimStat_B::B_Running);
    GroundOutRolls rolls;
    rolls.firstDoubledUp = IsGDP(GetStat(runner1B, PlayerStat::B_Running), batterRun, iT);
    rolls.thirdForcedAtHome = IsGDP(GetStat(runner3B, PlayerStat::B_Running), batterRun, iT);
    rolls.secondAdvances = IsAdvanceTry2Success(iT, GetStat(runner2B, PlayerStat::B_Running));
    rolls.thirdAdvances = IsAdvanceTry2Success(iT, GetStat(runner3B, PlayerStat::B_Running));
    const Match::GameInfo* info = gameInfo();
    // Taken before this play's outs are counted. Only 0 or 1 out can reach this point, as
    // Execute_Out returns earlier with two; without game info it reads as no out.
    rolls.noOut = !info || info->outCount == 0;
    return rolls;
}

void Simulator::GroundOutRunnerOnFirst(bool doubledUp) {
    if (doubledUp) {
        SetRunnerOut(Role::ePP_RUNNER_1B);
        simulationResult = Result::_INFIELD_B_2OUT;
    } else {
        OnRunnerAdvance(Role::ePP_RUNNER_1B, MBaseType::Base2);
    }
}

void Simulator::GroundOutRunnerFromThirdScores() {
    OnRunnerAdvance(Role::ePP_RUNNER_3B, MBaseType::BaseH);
    simulationResult = Result::_INFIELD_B_OUT_3BASE_2_HOME_1POINT;
}

// Without a double play both runners move up and the run counts, whatever the roll of the runner
// from third said.
void Simulator::GroundOutFirstAndThird(const GroundOutRolls& rolls) {
    if (!rolls.firstDoubledUp) {
        OnRunnerAdvance(Role::ePP_RUNNER_1B, MBaseType::Base2);
        GroundOutRunnerFromThirdScores();
        return;
    }
    SetRunnerOut(Role::ePP_RUNNER_1B);
    // With no one out, the batter and the runner from first make two outs and the run from third
    // stands. With one out they end the half, so the runner is not sent and no run is scored.
    if (rolls.noOut) {
        OnRunnerAdvance(Role::ePP_RUNNER_3B, MBaseType::BaseH);
        simulationResult = Result::_INFIELD_B_2OUT_3BASE_2_HOME_1POINT;
    } else {
        simulationResult = Result::_INFIELD_B_2OUT;
    }
}

// With one out before the play and the runner from first doubled up, the runner from third is
// sent home all the same: the inning is over and no run counts.
void Simulator::GroundOutBasesLoaded(const GroundOutRolls& rolls) {
    // The force at home is looked at first and wins over the double play at second. The outs are
    // then the batter and the runner from third, the other two move up, and no run scores.
    if (rolls.thirdForcedAtHome) {
        OnRunnerAdvance(Role::ePP_RUNNER_1B, MBaseType::Base2);
        OnRunnerAdvance(Role::ePP_RUNNER_2B, MBaseType::Base3);
        SetRunnerOut(Role::ePP_RUNNER_3B);
        simulationResult = Result::_INFIELD_B_2OUT;
    } else if (rolls.firstDoubledUp) {
        SetRunnerOut(Role::ePP_RUNNER_1B);
        OnRunnerAdvance(Role::ePP_RUNNER_2B, MBaseType::Base3);
        OnRunnerAdvance(Role::ePP_RUNNER_3B, MBaseType::BaseH);
        simulationResult = rolls.noOut ? Result::_INFIELD_B_2OUT_3BASE_2_HOME_1POINT : Result::_INFIELD_B_2OUT;
    } else {
        OnRunnerAdvance(Role::ePP_RUNNER_1B, MBaseType::Base2);
        OnRunnerAdvance(Role::ePP_RUNNER_2B, MBaseType::Base3);
        GroundOutRunnerFromThirdScores();
    }
}

// Only the lead runner may tag up: with third taken, a runner on second stays. The two rolls share
// one gap, the outfield's throwing minus his running; the first decides whether he goes, the
// second whether he arrives.
void Simulator::On_OUTFIELD_F_OUT(const SimulatorStat_B&, const SimulatorStat_P&, const SimulatorStat_D& statDefender) {
    const float oT = statDefender.GetStat(SimStat_D::outF_Throw);
    simulationResult = Result::_OUTFIELD_F_OUT;
    if (runner3B) {
        const float gap = oT - GetStat(runner3B, PlayerStat::B_Running);
        // A runner who holds his base leaves the plain fly out set above.
        if (!IsHomeTagAtFlyOut(true, gap)) return;
        if (IsHomeTagAtFlyOut(false, gap)) {
            OnRunnerAdvance(Role::ePP_RUNNER_3B, MBaseType::BaseH);
            simulationResult = Result::_OUTFIELD_F_OUT_3BASE_2_HOME_1POINT;
        } else {
            SetRunnerOut(Role::ePP_RUNNER_3B);
            simulationResult = Result::_OUTFIELD_F_OUT_3BASE_2_HOME_OUT;
        }
    } else if (runner2B) {
        const float gap = oT - GetStat(runner2B, PlayerStat::B_Running);
        if (!IsAdvance2Bto3BAtFlyOut(true, gap)) return;
        if (IsAdvance2Bto3BAtFlyOut(false, gap)) {
            OnRunnerAdvance(Role::ePP_RUNNER_2B, MBaseType::Base3);
            simulationResult = Result::_OUTFIELD_F_OUT_2BASE_2_3BASE;
        } else {
            SetRunnerOut(Role::ePP_RUNNER_2B);
            simulationResult = Result::_OUTFIELD_F_OUT_2BASE_2_3BASE_OUT;
        }
    }
}

// ---- runner moves ----

void Simulator::OnRunnerAdvance(E_PLAYER_POSITION role, MBaseType targetBase) {
    PlayerPtr player = PlayerOfRole(role);
    if (player && Mechanics::SetTargetBase(Vark::Mechanism::Instance::GetActor(role), targetBase, true)) return;
    Vark::Log::Warning("", "주자가 없다??? {0}", engine::EnumName(role));
    Mechanics::DestroyRunner(role);
}

// A runner moves only when each base behind him is taken. With first and third occupied, the man
// on first goes to second and the one on third stays; only full bases bring in a run. The lead
// runner is sent first.
void Simulator::OnBaseOnBallsRunnerAdvance() {
    int runs = 0;
    if (runner1B) {
        if (runner2B) {
            if (runner3B) {
                OnRunnerAdvance(Role::ePP_RUNNER_3B, MBaseType::BaseH);
                runs = 1;
            }
            OnRunnerAdvance(Role::ePP_RUNNER_2B, MBaseType::Base3);
        }
        OnRunnerAdvance(Role::ePP_RUNNER_1B, MBaseType::Base2);
    }
    OnRunnerAdvance(Role::ePP_BATTER, MBaseType::Base1);
    simulationResult = runs ? Result::_BALLS_1POINT : Result::_BALLS;
}

void Simulator::OnHitByPitchRunnerAdvance() {
    OnBaseOnBallsRunnerAdvance();
    // The moves equal those of a walk, so the walk's result is only exchanged for its hit-by-pitch
    // twin.
    simulationResult = simulationResult == Result::_BALLS_1POINT ? Result::_BALLS_HBP_1POINT : Result::_BALLS_HBP;
}

void Simulator::OnHomeRunRunnerAdvance() {
    int n = 0;
    if (runner3B) OnRunnerAdvance(Role::ePP_RUNNER_3B, MBaseType::BaseH), ++n;
    if (runner2B) OnRunnerAdvance(Role::ePP_RUNNER_2B, MBaseType::BaseH), ++n;
    if (runner1B) OnRunnerAdvance(Role::ePP_RUNNER_1B, MBaseType::BaseH), ++n;
    OnRunnerAdvance(Role::ePP_BATTER, MBaseType::BaseH);
    // n counts the runners without the batter: two men on give _HOMERUN_3RUNNER, for which
    // GetScore returns 3.
    simulationResult = Offset(Result::_HOMERUN_1RUNNER, n);
}

void Simulator::OnTripleHitRunnerAdvance() {
    int n = 0;
    if (runner3B) OnRunnerAdvance(Role::ePP_RUNNER_3B, MBaseType::BaseH), ++n;
    if (runner2B) OnRunnerAdvance(Role::ePP_RUNNER_2B, MBaseType::BaseH), ++n;
    if (runner1B) OnRunnerAdvance(Role::ePP_RUNNER_1B, MBaseType::BaseH), ++n;
    OnRunnerAdvance(Role::ePP_BATTER, MBaseType::Base3);
    // The batter stops at third and scores nothing himself, so n is the number of runs: 0 with
    // empty bases up to 3 with full ones.
    simulationResult = Offset(Result::_HIT_3BASE, n);
}

void Simulator::OnDoubleHitRunnerAdvance(float outF_throw, float inF_defense) {
    const float con = GetStat(batter(), PlayerStat::B_Contact);
    int runs = 0;
    if (runner3B) OnRunnerAdvance(Role::ePP_RUNNER_3B, MBaseType::BaseH), ++runs;
    if (runner2B) OnRunnerAdvance(Role::ePP_RUNNER_2B, MBaseType::BaseH), ++runs;
    // Runners from second and third always score on a double. The one from first rolls for home:
    // he scores, is out there, or stops at third when he does not try.
    if (runner1B) {
        const float run = GetStat(runner1B, PlayerStat::B_Running);
        if (IsOverrunTry(run, con, outF_throw, inF_defense)) {
            if (IsOverrunSuccess(run, con, outF_throw, inF_defense)) {
                OnRunnerAdvance(Role::ePP_RUNNER_1B, MBaseType::BaseH);
                ++runs;
            } else {
                SetRunnerOut(Role::ePP_RUNNER_1B);
            }
        } else {
            OnRunnerAdvance(Role::ePP_RUNNER_1B, MBaseType::Base3);
        }
    }
    OnRunnerAdvance(Role::ePP_BATTER, MBaseType::Base2);
    // A runner thrown out adds no run: with men on first and third and the first one caught, runs
    // is 1 and the result is _HIT_2BASE_1POINT.
    simulationResult = Offset(Result::_HIT_2BASE, runs);
}

void Simulator::OnSingleHitRunnerAdvance(float outF_throw, float inF_defense) {
    const float con = GetStat(batter(), PlayerStat::B_Contact);
    int runs = 0;
    if (runner3B) OnRunnerAdvance(Role::ePP_RUNNER_3B, MBaseType::BaseH), ++runs;
    if (runner2B) {
        const float run = GetStat(runner2B, PlayerStat::B_Running);
        // The runner from second tries for home with the fielders' throwing and defence against
        // him. If he does not try, he stops at third.
        if (IsOverrunTry(run, con, outF_throw, inF_defense)) {
            if (IsOverrunSuccess(run, con, outF_throw, inF_defense)) {
                OnRunnerAdvance(Role::ePP_RUNNER_2B, MBaseType::BaseH);
                ++runs;
            } else {
                SetRunnerOut(Role::ePP_RUNNER_2B);
            }
        } else {
            OnRunnerAdvance(Role::ePP_RUNNER_2B, MBaseType::Base3);
        }
    }
    if (runner1B) {
        // The runner from first may try for third only when nobody was on second, since a man
        // ahead of him might have stopped there.
        if (!runner2B) {
            const float run = GetStat(runner1B, PlayerStat::B_Running);
            if (IsOverrunTry(run, con, outF_throw, inF_defense)) {
                if (IsOverrunSuccess(run, con, outF_throw, inF_defense))
                    OnRunnerAdvance(Role::ePP_RUNNER_1B, MBaseType::Base3);
                else
                    SetRunnerOut(Role::ePP_RUNNER_1B);
            } else {
                OnRunnerAdvance(Role::ePP_RUNNER_1B, MBaseType::Base2);
            }
        } else {
            OnRunnerAdvance(Role::ePP_RUNNER_1B, MBaseType::Base2);
        }
    }
    OnRunnerAdvance(Role::ePP_BATTER, MBaseType::Base1);
    // Only runners from second and third can score here, so the limit of 2 matches the last result
    // of the family, _HIT_2POINT.
    simulationResult = Offset(Result::_HIT, std::min(runs, 2));
}

// ---- situations and records ----

void Simulator::OnSituation(SimulationResult result) {
    using Situation = GameSituationType;
    PlayerPtr spare;
    // Most results concern the batter. Steals and runners caught on a fly ball name the runner by
    // the base he held at the start of the turn.
    const PlayerPtr& hitter = BatterRef(spare);
    switch (result) {
    case Result::_NONE: return;
    case Result::_BALLS: OnSituation(Situation::BB, hitter, 0); return;
    case Result::_BALLS_HBP: OnSituation(Situation::HBP, hitter, 0); return;
    case Result::_BALLS_1POINT: OnSituation(Situation::BB, hitter, 1); return;
    case Result::_BALLS_HBP_1POINT: OnSituation(Situation::HBP, hitter, 1); return;
    case Result::_STRIKE_OUT: OnSituation(Situation::SO, hitter, 0); return;
    case Result::_HIT:
    case Result::_HIT_1POINT:
    case Result::_HIT_2POINT: OnSituation(Situation::HIT, hitter, GetScore(result)); return;
    case Result::_HIT_2BASE:
    case Result::_HIT_2BASE_1POINT:
    case Result::_HIT_2BASE_2POINT:
    case Result::_HIT_2BASE_3POINT: OnSituation(Situation::HIT_2B, hitter, GetScore(result)); return;
    case Result::_HIT_3BASE:
    case Result::_HIT_3BASE_1POINT:
    case Result::_HIT_3BASE_2POINT:
    case Result::_HIT_3BASE_3POINT: OnSituation(Situation::HIT_3B, hitter, GetScore(result)); return;
    case Result::_OUTFIELD_F_OUT:
    case Result::_OUTFIELD_F_OUT_2BASE_2_3BASE: OnSituation(Situation::AO, hitter, 0); return;
    case Result::_OUTFIELD_F_OUT_2BASE_2_3BASE_OUT:
        // The fly out is reported before the runner's out, in the order of the play.
        OnSituation(Situation::AO, hitter, 0);
        OnSituation(Situation::OOB, runner2B, 0);
        return;
    case Result::_OUTFIELD_F_OUT_3BASE_2_HOME_OUT:
        OnSituation(Situation::AO, hitter, 0);
        OnSituation(Situation::OOB, runner3B, 0);
        return;
    case Result::_OUTFIELD_F_OUT_3BASE_2_HOME_1POINT:
    case Result::_OUTFIELD_F_OUT_23BASE_2_3HOME_1POINT: OnSituation(Situation::SF, hitter, 1); return;
    case Result::_INFIELD_B_OUT:
    case Result::_INFIELD_B_1BASE_2_2BASE_OUT:
    case Result::_INFIELD_B_3BASE_2_HOME_OUT: OnSituation(Situation::GO, hitter, 0); return;
    case Result::_INFIELD_B_2OUT: OnSituation(Situation::GDP, hitter, 0); return;
    case Result::_INFIELD_B_OUT_3BASE_2_HOME_1POINT: OnSituation(Situation::GO, hitter, 1); return;
    case Result::_INFIELD_B_2OUT_3BASE_2_HOME_1POINT:
    case Result::_INFIELD_B_2OUT_23BASE_2_3HOME_1POINT:
    // The extra value stays 0 although a run scores: on a double play it is not credited to the
    // batter, as in RecordBatterOut.
    case Result::_INFIELD_B_2OUT_13BASE_2_2HOME_1POINT: OnSituation(Situation::GDP, hitter, 0); return;
    case Result::_STEAL_12BASE: OnSituation(Situation::SB, runner1B, 0); return;
    case Result::_STEAL_12BASE_FAIL: OnSituation(Situation::CS, runner1B, 0); return;
    case Result::_STEAL_23BASE: OnSituation(Situation::SB, runner2B, 0); return;
    case Result::_STEAL_23BASE_FAIL: OnSituation(Situation::CS, runner2B, 0); return;
    case Result::_STEAL_3HBASE: OnSituation(Situation::SB, runner3B, 1); return;
    case Result::_STEAL_3HBASE_FAIL: OnSituation(Situation::CS, runner3B, 0); return;
    case Result::_HOMERUN_1RUNNER:
    case Result::_HOMERUN_2RUNNER:
    case Result::_HOMERUN_3RUNNER:
    case Result::_HOMERUN_4RUNNER: OnSituation(Situation::HR, hitter, GetScore(result)); return;
    }
}

void Simulator::Recording(SimulationResult result) {
    PlayerPtr spare;
    const PlayerPtr& hitter = BatterRef(spare);
    // Each helper returns false for results outside its family, and the first one that knows the
    // result ends the search, so a play is recorded once.
    if (RecordBatterReached(result, hitter) || RecordBatterOut(result, hitter) || RecordSteal(result)) return;
    RecordHomeRun(result, hitter);
}

// The batter gets the runs batted in and the runners get the runs. The runners are not told apart
// here; RecoredRuns finds them by base.
void Simulator::RecordRunsBattedIn(const PlayerPtr& hitter, int count) {
    if (count <= 0) return;
    Match::GameRecorder::OnRunsBattedIn(hitter, count);
    RecoredRuns(count);
}

// A walk, a hit by pitch or a hit, with its runs batted in; false for any other result.
bool Simulator::RecordBatterReached(SimulationResult result, const PlayerPtr& hitter) {
    using Rec = Match::GameRecorder;
    switch (result) {
    case Result::_BALLS:
    case Result::_BALLS_1POINT: Rec::OnBaseOnBalls(hitter); break;
    case Result::_BALLS_HBP:
    case Result::_BALLS_HBP_1POINT: Rec::OnHitByPitchedBall(hitter); break;
    case Result::_HIT:
    case Result::_HIT_1POINT:
    case Result::_HIT_2POINT: Rec::OnSingleHit(hitter); break;
    case Result::_HIT_2BASE:
    case Result::_HIT_2BASE_1POINT:
    case Result::_HIT_2BASE_2POINT:
    case Result::_HIT_2BASE_3POINT: Rec::OnDoubleHit(hitter); break;
    case Result::_HIT_3BASE:
    case Result::_HIT_3BASE_1POINT:
    case Result::_HIT_3BASE_2POINT:
    case Result::_HIT_3BASE_3POINT: Rec::OnTripleHit(hitter); break;
    default: return false;
    }
    // Walks and hits alike: the runs come from the result, and 0 records none.
    RecordRunsBattedIn(hitter, GetScore(result));
    return true;
}

// A strike out, a batted out or a sacrifice, with the run that scored on it; false for any other
// result.
bool Simulator::RecordBatterOut(SimulationResult result, const PlayerPtr& hitter) {
    using Rec = Match::GameRecorder;
    switch (result) {
    case Result::_STRIKE_OUT: Rec::OnStrikeOut(hitter); return true;
    case Result::_OUTFIELD_F_OUT:
    case Result::_OUTFIELD_F_OUT_2BASE_2_3BASE:
    case Result::_OUTFIELD_F_OUT_2BASE_2_3BASE_OUT:
    case Result::_OUTFIELD_F_OUT_3BASE_2_HOME_OUT:
    case Result::_INFIELD_B_OUT:
    case Result::_INFIELD_B_1BASE_2_2BASE_OUT:
    case Result::_INFIELD_B_3BASE_2_HOME_OUT:
    // A double play without a run counts as one batted out here; the second out is added for the
    // runner when the turn ends.
    case Result::_INFIELD_B_2OUT: Rec::OnHitOut(hitter); return true;
    case Result::_OUTFIELD_F_OUT_3BASE_2_HOME_1POINT:
    case Result::_OUTFIELD_F_OUT_23BASE_2_3HOME_1POINT:
        // The recorder counts no at-bat for a sacrifice, but the pitcher still gets the out and
        // the batter the run batted in.
        Rec::OnSacrificeHit(hitter);
        RecordRunsBattedIn(hitter, 1);
        return true;
    case Result::_INFIELD_B_OUT_3BASE_2_HOME_1POINT:
        Rec::OnHitOut(hitter);
        RecordRunsBattedIn(hitter, 1);
        return true;
    // A run scored on a double play is not batted in.
    case Result::_INFIELD_B_2OUT_3BASE_2_HOME_1POINT:
    case Result::_INFIELD_B_2OUT_23BASE_2_3HOME_1POINT:
    case Result::_INFIELD_B_2OUT_13BASE_2_2HOME_1POINT:
        Rec::OnHitOut(hitter);
        RecoredRuns(1);
        return true;
    default: return false;
    }
}

// A steal, made or failed, and the run of a steal of home; false for any other result.
bool Simulator::RecordSteal(SimulationResult result) {
    using Rec = Match::GameRecorder;
    switch (result) {
    case Result::_STEAL_12BASE: Rec::OnStolenBase(runner1B, true); return true;
    case Result::_STEAL_12BASE_FAIL: Rec::OnStolenBase(runner1B, false); return true;
    case Result::_STEAL_23BASE: Rec::OnStolenBase(runner2B, true); return true;
    case Result::_STEAL_23BASE_FAIL: Rec::OnStolenBase(runner2B, false); return true;
    case Result::_STEAL_3HBASE:
        Rec::OnStolenBase(runner3B, true);
        // RecoredRuns starts at third, so the single run goes to the man who stole home. No batter
        // is credited.
        RecoredRuns(1);
        return true;
    case Result::_STEAL_3HBASE_FAIL: Rec::OnStolenBase(runner3B, false); return true;
    default: return false;
    }
}

// The batter's own run counts on his home run; the runners' runs go to them.
void Simulator::RecordHomeRun(SimulationResult result, const PlayerPtr& hitter) {
    using Rec = Match::GameRecorder;
    switch (result) {
    case Result::_HOMERUN_1RUNNER:
    case Result::_HOMERUN_2RUNNER:
    case Result::_HOMERUN_3RUNNER:
    case Result::_HOMERUN_4RUNNER: {
        const int runs = GetScore(result);
        Rec::OnHomeRun(hitter);
        Rec::OnRunsBattedIn(hitter, runs);
        Rec::OnRunsSocred(hitter);
        // With full bases GetScore gives 4: the batter has four batted in and one run of his own,
        // and the remaining three go to the runners.
        RecoredRuns(runs - 1);
        return;
    }
    default: return;
    }
}

// Hands the runs out from third base back to first. Two runs with men on third and second go to
// those two; two runs with men on third and first go to them, as the empty base is skipped. A
// count above the number of runners has no effect beyond them.
void Simulator::RecoredRuns(int runs) {
    if (runs <= 0) return;
    if (runner3B) {
        Match::GameRecorder::OnRunsSocred(runner3B);
        if (--runs == 0) return;
    }
    if (runner2B) {
        Match::GameRecorder::OnRunsSocred(runner2B);
        // Compared without counting down: with 2 or more left, the runner from first must have
        // scored too.
        if (runs == 1) return;
    }
    if (runner1B) Match::GameRecorder::OnRunsSocred(runner1B);
}

// ---- rolls ----

bool Simulator::IsGDP(float runnerRunning, float batterRunning, float inf_Throw) {
    return Match::MatchUtility::CheckRandomPer100(LerpByStatGap(
        Tuning::APM_OUT_InD_PER_MIN, Tuning::APM_OUT_InD_PER_MAX, batterRunning * 0.4f + runnerRunning * 0.6f - inf_Throw));
}

// Throwing minus running, the opposite sign to IsGDP: here a fast runner makes the gap smaller.
// IsAdvanceSuccess uses the same gap with its own pair of chances.
bool Simulator::IsAdvanceTry(float inF_Throw, float runnerRunning) {
    return Match::MatchUtility::CheckRandomPer100(
        LerpByStatGap(Tuning::APM_OUT_I_RUN_TRY_PER_MIN, Tuning::APM_OUT_I_RUN_TRY_PER_MAX, inF_Throw - runnerRunning));
}

bool Simulator::IsAdvanceSuccess(float inF_Throw, float runnerRunning) {
    return Match::MatchUtility::CheckRandomPer100(
        LerpByStatGap(Tuning::APM_OUT_I_RUN_SUC_PER_MIN, Tuning::APM_OUT_I_RUN_SUC_PER_MAX, inF_Throw - runnerRunning));
}

bool Simulator::IsAdvanceTry2Success(float inF_Throw, float runnerRunning) {
    // The second roll is made only after the first succeeds. A failed one means that the runner
    // stays, not that he is out.
    return IsAdvanceTry(inF_Throw, runnerRunning) && IsAdvanceSuccess(inF_Throw, runnerRunning);
}

// Runner and batter against the fielders. For the try, contact and infield defence weigh 0.4 each;
// for the success below they weigh 0.2, so running and throwing decide more. Running 80, contact
// 70, throwing 75 and defence 65 give 76 - 71 = 5 here and 78 - 73 = 5 there.
bool Simulator::IsOverrunTry(float running, float contact, float outF_throw, float inF_defense) {
    return Match::MatchUtility::CheckRandomPer100(
        LerpByStatGap(Tuning::APM_HIT_PLUSBASE_TRY_PER_MIN, Tuning::APM_HIT_PLUSBASE_TRY_PER_MAX,
                      (running * 0.6f + contact * 0.4f) - (outF_throw * 0.6f + inF_defense * 0.4f)));
}

bool Simulator::IsOverrunSuccess(float running, float contact, float outF_throw, float inF_defense) {
    return Match::MatchUtility::CheckRandomPer100(
        LerpByStatGap(Tuning::APM_HIT_PLUSBASE_SUC_PER_MIN, Tuning::APM_HIT_PLUSBASE_SUC_PER_MAX,
                      (running * 0.8f + contact * 0.2f) - (outF_throw * 0.8f + inF_defense * 0.2f)));
}

// Called twice for one runner, first with true for the attempt and then with false for the
// arrival; the flag only picks the pair of chances. IsHomeTagAtFlyOut follows the same pattern for
// the run home.
bool Simulator::IsAdvance2Bto3BAtFlyOut(bool isTry, float statGap) {
    return isTry ? Match::MatchUtility::CheckRandomPer100(
                       LerpByStatGap(Tuning::APM_OUT_O_RUN_TRY_PER_MIN, Tuning::APM_OUT_O_RUN_TRY_PER_MAX, statGap))
                 : Match::MatchUtility::CheckRandomPer100(
                       LerpByStatGap(Tuning::APM_OUT_O_RUN_SUC_PER_MIN, Tuning::APM_OUT_O_RUN_SUC_PER_MAX, statGap));
}

bool Simulator::IsHomeTagAtFlyOut(bool isTry, float statGap) {
    return isTry ? Match::MatchUtility::CheckRandomPer100(
                       LerpByStatGap(Tuning::APM_OUT_O_HOME_TRY_PER_MIN, Tuning::APM_OUT_O_HOME_TRY_PER_MAX, statGap))
                 : Match::MatchUtility::CheckRandomPer100(
                       LerpByStatGap(Tuning::APM_OUT_O_HOME_SUC_PER_MIN, Tuning::APM_OUT_O_HOME_SUC_PER_MAX, statGap));
}

} // namespace Vark::Orv3

namespace Vark::Orv3 {
namespace {
namespace Mechanics {

using Vark::Mechanism::DEFENSE_EVENT_TYPE;
using Vark::Mechanism::Instance;
using Vark::Mechanism::OFFENSE_EVENT_TYPE;

// Finds out who runs on each base by matching the hub's actor with the actors of the attacking
// batters. All three outputs are written on each call, so a runner from the last turn cannot
// remain; a base whose actor belongs to no batter of the team reads as empty.
void GetRunners(Match::GameManager* gm, PlayerPtr& first, PlayerPtr& second, PlayerPtr& third) {
    const Vark::Mechanism::OffenseManager* offense = Instance::OFFENSE_MANAGER;
    const Match::Team* team = gm ? gm->attackTeam() : nullptr;
    PlayerPtr* const into[3] = {&first, &second, &third};
    for (int base = 1; base <= 3; ++base) {
        PlayerPtr& player = *into[base - 1];
        const Vark::Mechanism::RunnerAI* runner = offense ? offense->GetRunner(base) : nullptr;
        const Vark::Mechanism::Actor* actor = runner ? runner->GetActor() : nullptr;
        const PlayerPtr* found = nullptr;
        if (actor && team)
            for (const PlayerPtr& candidate : team->batters)
                if (candidate && candidate->actor.get() == actor) {
                    found = &candidate;
                    break;
                }
        if (found)
            player = *found;
        else
            player.reset();
    }
}

void StartAtTheBox(Vark::Mechanism::Actor* actor);

void CreateActor(const PlayerPtr& player, Role role, bool left) {
    // Without a card, or with TOTAL as the role, there is nothing to create and the player keeps
    // what he has.
    if (!player || !player->playerBase || role == Role::TOTAL) return;
    const PlayerBase& card = *player->playerBase;
    const int id = card.playerTID();
    Match::Player::HubBinding& bound = player->hubBinding;
    Vark::Mechanism::Actor* made = player->actor.get();
    // The stored actor is reused only if it is the one bound, the hub is still of the same
    // generation, and side and player id agree. A changed generation means that the old binding no
    // longer counts, and a new actor is made.
    if (made && made == bound.actor && bound.generation == Instance::Generation() && bound.home == player->isHomeTeam &&
        bound.playerID == id) {
        // Still the hub's actor of this side and player: what Instance::CreateActor does to it
        // without a scene object.
        made->SetPlayerPosition(role);
        made->SetPlayerIds(card.pitcherHand(), player->isHomeTeam, left, id, card.cardTID(), player->uniformTID);
        player->Rebind(left, false);
    } else {
        std::shared_ptr<Vark::Mechanism::Actor> actor = Instance::CreateActor(
            player->isHomeTeam, id, {}, role, left, card.pitcherHand(), nullptr, player->uniformTID, id, card.cardTID());
        if (!actor) return;
        // The plain pointer is taken before the shared one is moved into the player, as it is
        // needed for the binding and the set-up below.
        made = actor.get();
        player->Initialize(left, std::move(actor), false);
        // Written after Initialize, so the next call can compare against the actor the player now
        // has.
        bound = {made, Instance::Generation(), player->isHomeTeam, id};
    }
    // Both ways meet here: a reused actor gets its runner set up again just like a new one, and a
    // batter is then put back at the box.
    Instance::SetupAI(made);
    StartAtTheBox(made);
}

// A batter-runner starts at the batter's box, whatever he did on the bases before.
void StartAtTheBox(Vark::Mechanism::Actor* actor) {
    // Fielders, pitchers and runners on base are left alone; only an actor in the batter's role is
    // reset.
    if (!actor || !actor->aiRunner || actor->playerRole != Role::ePP_BATTER) return;
    actor->aiRunner->ResetAtTheBox();
}

void SetupAI(Role role) {
    Vark::Mechanism::Actor* actor = Instance::GetActor(role);
    Instance::SetupAI(actor);
    StartAtTheBox(actor);
}

// The batter's own actor set up as the hub's batter-runner, in one pass. Putting him into the
// runner slot first, only to find him there by role, changes nothing the set-up reads while he has
// no body (no state machine runs), and the set-up puts him into the slot again. False: not so
// here, set him up the long way.
// The batter already stands as the set-up leaves him: nothing of his own would run (no body, no
// animation, no runner motion), his runner waits at the box in the batter's slot, the box is
// taken, and each runner on base has the force flag the bases give him. The set-up would then
// write nothing new.
bool BatterStandsSetUp(const Vark::Mechanism::Actor& actor, const Vark::Mechanism::OffenseManager& offense) {
    using Vark::Mechanism::RunnerAI;
    // The caller has already checked that the actor has a runner brain, so it is used here without
    // a test.
    const RunnerAI& runner = *actor.aiRunner;
    if (actor.actorAnim || runner.motion() || runner.playerRole() != Role::ePP_BATTER ||
        runner.runState() != Vark::Mechanism::runDirection::OnBatterBox || offense.GetRunner(0) != &runner ||
        offense.GetOnBaseRunner(static_cast<MBaseType>(0)) == Role::ePP_NONE)
        return false;
    // Any base, out, score or force flag left from an earlier run means that the set-up still has
    // something to clear.
    if (runner.startBase() != MBaseType::None || runner.currentBase() != MBaseType::None ||
        runner.targetBase() != MBaseType::None || runner.reserveBase() != MBaseType::None || runner.isOut() ||
        runner.isScore() || runner.isForce() || runner.isBaseReach())
        return false;
    const RunnerAI* first = offense.GetRunner(1);
    const RunnerAI* second = offense.GetRunner(2);
    const RunnerAI* third = offense.GetRunner(3);
    // First is always forced by the batter, second only with first taken, third only with all
    // three taken. With a man on second alone his flag has to be false; if it is true, the full
    // set-up must run.
    const bool forced[3] = {true, first && second, first && second && third};
    const RunnerAI* onBase[3] = {first, second, third};
    for (int i = 0; i < 3; ++i)
        if (onBase[i] && (onBase[i] == &runner || onBase[i]->isForce() != forced[i])) return false;
    return true;
}

bool SetupBatterInPlace(Vark::Mechanism::Actor* actor) {
    // An actor with a body, one without its own runner, one in another role or a hub without an
    // offense manager is turned away, and ResetTurn takes the long way.
    if (!actor || actor->model || !actor->aiRunner || actor->aiRunner->GetActor() != actor ||
        actor->playerRole != Role::ePP_BATTER || !Instance::OFFENSE_MANAGER)
        return false;
    // Saves the set-up for a batter who already stands ready; true tells the caller that nothing
    // more is needed.
    if (BatterStandsSetUp(*actor, *Instance::OFFENSE_MANAGER)) return true;
    Instance::SetupAI(actor);
    StartAtTheBox(actor);
    return true;
}

bool SetTargetBase(Vark::Mechanism::Actor* actor, MBaseType base, bool force) {
    // False tells OnRunnerAdvance that nobody can run, and it then removes the runner.
    // SetRunnerOut ignores the answer, so a missing actor does not stop the outs from being
    // counted.
    if (!actor || !actor->aiRunner) return false;
    actor->aiRunner->SetTargetBase(base, force);
    return true;
}

void DestroyRunner(Role role) { Instance::DestroyRunner(role); }

void ClearRunner(Match::GameManager*) { Match::HubEvent::Offense(OFFENSE_EVENT_TYPE::ClearRunner); }

void TurnEnd(Match::GameManager*) { Match::HubEvent::Offense(OFFENSE_EVENT_TYPE::TurnEnd); }

// All actors are switched off first; then the player manager creates pitcher, batter and defenders
// from the teams as they are after the change. The defence's Setup event comes last, when the new
// fielders exist.
void RebuildField(Match::GameManager* gm) {
    Instance::SetAllActorActive(false, true);
    if (gm && gm->playerMgr) {
        gm->playerMgr->CreatePitcher();
        gm->playerMgr->CreateBatter();
        gm->playerMgr->CreateDefender();
    }
    Match::HubEvent::Defense(DEFENSE_EVENT_TYPE::Setup);
}

PlayerPtr PitcherChange(Match::GameManager* gm) {
    // An all-star match has its own way of choosing the next pitcher, while batters are chosen the
    // same way in each match.
    return gm && gm->isAllStar() ? Match::GameAct::GetPitcherChange_AllStar(gm) : Match::GameAct::GetPitcherChange(gm);
}

PlayerPtr BatterChange(Match::GameManager* gm) { return Match::GameAct::GetBatterChange(gm); }

void ResetManager(Match::GameManager* gm) {
    if (gm) gm->OnReset();
}

void ChangeInning(Match::GameManager* gm, InningType inningType) {
    if (gm) gm->ChangeInning(inningType, true, false);
}

void SendPlayerChange(FieldType fieldType, const std::vector<Match::ChangeData>& changes) {
    Match::GameKeeper::OnSend_INGAME_PLAYER_CHANGE(fieldType, changes);
}

} // namespace Mechanics
} // namespace
} // namespace Vark::Orv3
