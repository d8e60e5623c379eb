/*
 * Counts what the user's side does in the running match and turns that count into a mission state.
 * The counting methods read the teams' recorders, the match info and the runner actors through
 * global instances, and leave the count alone when something they need is absent. Some replace the
 * count with a total read afresh and can be repeated freely; others add one for a qualifying play,
 * so calling them twice for one play counts it twice. ResultState then weighs count against target
 * by one of three rules, and the base mission stores the outcome unless it is eRemain.
 */
#include "match/missions/InGameMission.h"

#include "engine/core/Format.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/records/PlayerRecorder.h"
#include "mechanism/Actor.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/RunnerAI.h"

#include <algorithm>
#include <array>

namespace Match {

namespace {

using Type = InGameMission::TermType;
using eState = Mission::eState;
using BType = BatterRecord::Type;
using PType = PitcherRecord::Type;
namespace Mech = Vark::Mechanism;

// Index 0 is the runner from first, 1 from second, 2 from third. RunnerOn, BasesLoaded and the
// loops over bases depend on this order.
constexpr std::array<E_PLAYER_POSITION, 3> kRunnerRoles{E_PLAYER_POSITION::ePP_RUNNER_1B,
                                                         E_PLAYER_POSITION::ePP_RUNNER_2B,
                                                         E_PLAYER_POSITION::ePP_RUNNER_3B};

GameManager* Manager() { return Instance::gameMgr; }
// Null both without a manager and without match info, so callers need to test only one pointer.
GameInfo* Info() { return Manager() ? Manager()->gameInfo.get() : nullptr; }

// The user's side bats (or fields); none otherwise.
Team* UserBatting() {
    // The attacking team is asked for only when match info exists; without it no side counts as
    // batting.
    GameManager* gm = Manager();
    Team* team = gm && gm->gameInfo ? gm->attackTeam() : nullptr;
    return team && team->isMyTeam() ? team : nullptr;
}
Team* UserFielding() {
    GameManager* gm = Manager();
    Team* team = gm && gm->gameInfo ? gm->defenseTeam() : nullptr;
    return team && team->isMyTeam() ? team : nullptr;
}
// Finds the user's team whichever side is batting, for counts that do not depend on the half being
// played.
Team* UserTeam() {
    GameManager* gm = Manager();
    if (!gm) return nullptr;
    if (gm->awayTeam && gm->awayTeam->isMyTeam()) return gm->awayTeam.get();
    if (gm->homeTeam && gm->homeTeam->isMyTeam()) return gm->homeTeam.get();
    return nullptr;
}

// A missing player and a player without a recorder both come out as null, so callers make one
// check.
const PlayerRecorder* RecorderOf(const std::shared_ptr<Player>& player) { return player ? player->recorder : nullptr; }

// Adds one figure over the team's batters; a player without a recorder adds nothing. The parameter
// is a plain function pointer, so only lambdas without captures can be passed.
int SumBatters(const Team& team, int (*value)(const BatterRecord&)) {
    int sum = 0;
    for (const auto& player : team.batters)
        if (const PlayerRecorder* rec = RecorderOf(player)) sum += value(rec->batterRecord);
    return sum;
}

// Indexes kRunnerRoles unchecked, so base must be 0 to 2.
Mech::RunnerAI* RunnerOn(size_t base) { return Mech::Instance::GetRunner(kRunnerRoles[base]); }
bool Occupied(size_t base) { return RunnerOn(base) != nullptr; }
bool BasesLoaded() { return Occupied(0) && Occupied(1) && Occupied(2); }
bool RunScored() { return Mech::AIFunc::GetRunnerCount(Mech::RunnerCountType::score) > 0; }

// The batting side's player running for the runner.
const PlayerRecorder* RunnerRecorder(const Team& team, const Mech::RunnerAI* runner) {
    // Records belong to players, not to actors, so the runner's card id is looked up among the
    // batting team. A runner without an actor has no recorder.
    if (!runner || !runner->GetActor()) return nullptr;
    return RecorderOf(team.FindBatter(runner->GetActor()->cardTID));
}

// Types whose reached target still waits for the end of the match: until then the mission stays
// eDoing.
bool IsDecidedAtEnd(Type type) {
    switch (type) {
    case Type::GAMEPLAY_DEFENSE_QUALITYSTART:
    case Type::GAMEPLAY_DEFENSE_PITCH_COMPLETE:
    case Type::GAMEPLAY_DEFENSE_PITCH_SHUTOUT:
    case Type::GAMEPLAY_DEFENSE_WIN:
    case Type::GAMEPLAY_DEFENSE_HOLD:
    case Type::GAMEPLAY_DEFENSE_SAVE: return true;
    default: return false;
    }
}

// Types whose target is a ceiling and not a goal: going over it breaks the mission, staying within
// it clears the mission at the end of the match.
bool IsLimit(Type type) {
    return type == Type::GAMEPLAY_DEFENSE_GAMEFINISH_NOPOINT || type == Type::GAMEPLAY_DEFENSE_GAMEFINISH_BASEONBALLS ||
           type == Type::GAMEPLAY_DEFENSE_GAMEFINISH_POINT;
}

} // namespace

// ---- terms ----

std::string InGameMission::Terms::typeInfo() const { return engine::EnumName(type); }

std::string InGameMission::Terms::valueInfo() const { return engine::Format("{0} / {1}", count_, maxCount); }

Mission::eState InGameMission::Terms::Checking(bool isMatchEnd) {
    // This test comes first, so in a match that is not played by hand even a None type reports
    // eRemain and not eBreak. Without a manager the test is skipped.
    if (GameManager* gm = Manager(); gm && !gm->isManualGame()) return eState::eRemain;
    if (type == TermType::None) return eState::eBreak;
    return ResultState(isMatchEnd);
}

// With a target of 3, an ordinary type gives eRemain at 2 and eClear at 3. A type decided at the
// end gives eDoing at 3 and eClear once the match is over. A limit type gives eBreak at 4, and
// with 3 or fewer eDoing until the end, then eClear.
Mission::eState InGameMission::Terms::ResultState(bool isMatchEnd) const {
    if (IsDecidedAtEnd(type)) {
        if (count_ < maxCount) return eState::eRemain;
        return isMatchEnd ? eState::eClear : eState::eDoing;
    }
    if (IsLimit(type)) {
        // The comparison is strict, so meeting the ceiling exactly is still allowed; a target of 0
        // breaks at a count of 1.
        if (count_ > maxCount) return eState::eBreak;
        return isMatchEnd ? eState::eClear : eState::eDoing;
    }
    return count_ < maxCount ? eState::eRemain : eState::eClear;
}

// Picks the figure that belongs to the type and replaces the count with the team's total, so a
// repeated call changes nothing. Types outside the switch leave the count as it is.
void InGameMission::Terms::Attack_BatterRecord(bool) {
    const Team* team = UserBatting();
    if (!team) return;
    int (*value)(const BatterRecord&) = nullptr;
    switch (type) {
    case Type::GAMEPLAY_ATTACK_HIT: value = [](const BatterRecord& r) { return r.HIT(); }; break;
    case Type::GAMEPLAY_ATTACK_HIT_1: value = [](const BatterRecord& r) { return r.GetRecord(BType::Hit1); }; break;
    case Type::GAMEPLAY_ATTACK_HIT_2: value = [](const BatterRecord& r) { return r.GetRecord(BType::Hit2); }; break;
    case Type::GAMEPLAY_ATTACK_HIT_3: value = [](const BatterRecord& r) { return r.GetRecord(BType::Hit3); }; break;
    case Type::GAMEPLAY_ATTACK_HOMERUN:
        value = [](const BatterRecord& r) { return r.GetRecord(BType::Homerun); };
        break;
    case Type::GAMEPLAY_ATTACK_BASEONBALLS:
        value = [](const BatterRecord& r) { return r.GetRecord(BType::Balls); };
        break;
    case Type::GAMEPLAY_ATTACK_FLY:
        value = [](const BatterRecord& r) { return r.GetRecord(BType::SacrificeHit); };
        break;
    case Type::GAMEPLAY_ATTACK_RBI: value = [](const BatterRecord& r) { return r.GetRecord(BType::RBI); }; break;
    case Type::GAMEPLAY_ATTACK_RUN: value = [](const BatterRecord& r) { return r.GetRecord(BType::Runs); }; break;
    default: return;
    }
    count_ = SumBatters(*team, value);
}

// Adds one only when the turn result matches the kind asked for: a two-run home run moves
// GAMEPLAY_ATTACK_HOMERUN_2 and none of the other three. The turn result must be set by then,
// which BasePlayModule::OnEnterHomeRun does.
void InGameMission::Terms::Attack_OnHomerun(bool) {
    const GameInfo* info = Info();
    if (!UserBatting() || !info || info->hitResult() != HitResult::Homerun) return;
    static constexpr std::pair<Type, TurnResult> kKinds[] = {
        {Type::GAMEPLAY_ATTACK_HOMERUN_1, TurnResult::SoloHomerun},
        {Type::GAMEPLAY_ATTACK_HOMERUN_2, TurnResult::TwoRunHomerun},
        {Type::GAMEPLAY_ATTACK_HOMERUN_3, TurnResult::ThreeRunHomerun},
        {Type::GAMEPLAY_ATTACK_HOMERUN_4, TurnResult::Grandslam}};
    for (const auto& [kind, result] : kKinds)
        if (type == kind && info->turnResult == result) ++count_;
}

void InGameMission::Terms::Attack_OnHomerunContinue(bool) {}

// Sums the successful steals recorded for the players who are runners at this moment; the sum
// replaces the count.
void InGameMission::Terms::Attack_OnSteal(bool) {
    const Team* team = UserBatting();
    if (!team) return;
    int sum = 0;
    for (size_t base = 0; base < kRunnerRoles.size(); ++base)
        if (const PlayerRecorder* rec = RunnerRecorder(*team, RunnerOn(base)))
            sum += rec->batterRecord.GetRecord(BType::StealSuccess);
    count_ = sum;
}

void InGameMission::Terms::Attack_OnStealHome(bool) {
    const Team* team = UserBatting();
    const GameInfo* info = Info();
    if (!team || !info || !info->isSteal()) return;
    // Index 2 is the runner from third, the only one looked at here, and he must have scored on
    // this play.
    const Mech::RunnerAI* runner = RunnerOn(2);
    if (!runner || !runner->isScore()) return;
    if (const PlayerRecorder* rec = RunnerRecorder(*team, runner))
        count_ = rec->batterRecord.GetRecord(BType::StealSuccess);
}

void InGameMission::Terms::Attack_OnBunt(bool) {
    const GameInfo* info = Info();
    if (!UserBatting() || !info) return;
    // A bunt counts whatever comes of it, as long as the ball is not foul.
    if (info->swingType() == batter_swing::bunt_swing && !info->isFoul()) ++count_;
}

void InGameMission::Terms::Attack_OnRBI(bool) {
    const Team* team = UserBatting();
    if (!team) return;
    const PlayerRecorder* rec = RecorderOf(team->curBatter());
    if (!rec) return;
    const int rbi = rec->batterRecord.GetRecord(BType::RBI);
    // The type sets how many RBI the current batter must exceed: RBI_1 needs at least 1, RBI_2 at
    // least 2, and the remaining case at least 3.
    const int above = type == Type::GAMEPLAY_ATTACK_RBI_1 ? 0 : (type == Type::GAMEPLAY_ATTACK_RBI_2 ? 1 : 2);
    if (rbi > above) ++count_;
}

// Reads the score table and not the live play, so it works in both halves. The count becomes the
// best single inning: innings of 0, 3 and 1 runs give 3.
void InGameMission::Terms::Attack_OnRunInning(bool) {
    const Team* team = UserTeam();
    const GameInfo* info = Info();
    if (!team || !info || !info->gameScore) return;
    const bool away = team->fieldType() == FieldType::Away;
    int most = 0;
    // The bound is inclusive, so the inning in progress takes part in the maximum.
    for (int inning = 0; inning <= info->inning(); ++inning)
        most = std::max(most, info->gameScore->GetInningScore(inning, away));
    count_ = most;
}

void InGameMission::Terms::Attack_OnSacrifyRun(bool) {
    const GameInfo* info = Info();
    if (UserBatting() && info && info->hitResult() == HitResult::FlyOut && info->inningScore() > 0) ++count_;
}

// Needs a runner from second or third and a scored runner on the same play. It adds one however
// many runs came in.
void InGameMission::Terms::Attack_OnScroingPosition(bool) {
    if (UserBatting() && (Occupied(1) || Occupied(2)) && RunScored()) ++count_;
}

void InGameMission::Terms::Attack_OnRunFullBase(bool) {
    if (UserBatting() && BasesLoaded() && RunScored()) ++count_;
}

// Gives 1 for a batter who has all four kinds of hit and 0 for the rest, so the count is the
// number of such batters. Three singles and a home run give 0.
void InGameMission::Terms::Attack_OnCyclingHit_Player(bool) {
    const Team* team = UserBatting();
    if (!team) return;
    count_ = SumBatters(*team, [](const BatterRecord& r) {
        return r.GetRecord(BType::Hit1) > 0 && r.GetRecord(BType::Hit2) > 0 && r.GetRecord(BType::Hit3) > 0 &&
                       r.GetRecord(BType::Homerun) > 0
                   ? 1
                   : 0;
    });
}

void InGameMission::Terms::Attack_OnCyclingHomerun_Team(bool) {}

// Judges the batting order as a whole: the count is 1 when all nine slots, 0 to 8, pass the type's
// test, and 0 when even one fails.
void InGameMission::Terms::Attack_OnTeam(bool) {
    const Team* team = UserBatting();
    if (!team) return;
    bool (*positive)(const BatterRecord&) = nullptr;
    switch (type) {
    case Type::GAMEPLAY_ATTACK_TEAM_ALL_HIT: positive = [](const BatterRecord& r) { return r.HIT() > 0; }; break;
    case Type::GAMEPLAY_ATTACK_TEAM_ALL_GETONBASE: positive = [](const BatterRecord& r) { return r.OBP() > 0; }; break;
    case Type::GAMEPLAY_ATTACK_TEAM_ALL_RBI:
        positive = [](const BatterRecord& r) { return r.GetRecord(BType::RBI) > 0; };
        break;
    case Type::GAMEPLAY_ATTACK_TEAM_ALL_RUN:
        positive = [](const BatterRecord& r) { return r.GetRecord(BType::Runs) > 0; };
        break;
    default: return;
    }
    bool all = true;
    for (int slot = 0; slot <= 8 && all; ++slot) {
        const PlayerRecorder* rec = RecorderOf(team->FindBatterByIndex(slot));
        // A slot without a player or recorder fails the test, and the loop stops at the first
        // failure.
        all = rec && positive(rec->batterRecord);
    }
    count_ = all ? 1 : 0;
}

// Totals over the team's pitchers and not just the present one, so strikeouts survive a change of
// pitcher. The total replaces the count.
void InGameMission::Terms::Deffence_OnStrikeOutTotal(bool) {
    const Team* team = UserFielding();
    if (!team) return;
    int sum = 0;
    for (const auto& player : team->pitchers)
        if (const PlayerRecorder* rec = RecorderOf(player)) sum += rec->pitcherRecord.GetRecord(PType::PStrikeOut);
    count_ = sum;
}

void InGameMission::Terms::Deffense_OnStrikeOutState(bool) {
    const GameInfo* info = Info();
    if (!UserFielding() || !info || info->hitResult() != HitResult::StrikeOut) return;
    // The swing flag divides strikeouts between the two types, so one strikeout can move only one
    // of them.
    if (type == Type::GAMEPLAY_DEFENSE_STRIKEOUT_LOOKING && !info->isSwing) ++count_;
    if (type == Type::GAMEPLAY_DEFENSE_STRIKEOUT_SWINGANDMISS && info->isSwing) ++count_;
}

void InGameMission::Terms::Deffence_OnStrikeOutFullCount(bool) {
    const GameInfo* info = Info();
    if (!UserFielding() || !info || info->hitResult() != HitResult::StrikeOut) return;
    // Testing for 2 or more strikes holds whether or not the third strike is already in the count.
    if (info->ballCount == 3 && info->strikeCount >= 2) ++count_;
}

void InGameMission::Terms::Deffence_OnStrikeOut3Balls(bool) {}

// Needs the batter out. The catch type is compared by its number: 1 to 3 for the infield type, 4
// to 6 for the outfield type, 1 to 6 otherwise.
void InGameMission::Terms::Deffence_OnFlyOut(bool) {
    const Mech::InfoContainer* play = Mech::Instance::INFO_CONTAINER.get();
    const Mech::RunnerAI* batter = Mech::Instance::GetRunner(E_PLAYER_POSITION::ePP_BATTER);
    if (!UserFielding() || !play || !batter || !batter->isOut()) return;
    const int kind = static_cast<int>(play->hitBallCatchType);
    int low = 1;
    int high = 6;
    if (type == Type::GAMEPLAY_DEFENSE_FLY_INFIELD) high = 3;
    if (type == Type::GAMEPLAY_DEFENSE_FLY_OUTFIELD) low = 4;
    if (kind >= low && kind <= high) ++count_;
}

void InGameMission::Terms::Deffence_OnGroundBall(bool) {
    const Mech::InfoContainer* play = Mech::Instance::INFO_CONTAINER.get();
    if (!UserFielding() || !play) return;
    const auto kind = play->hitBallCatchType;
    const bool grounder = kind == Mech::HITBALL_CATCH_TYPE::EasyInfieldGround ||
                          kind == Mech::HITBALL_CATCH_TYPE::HardInfieldGround;
    // One dead runner is enough, and a ground ball that takes two still adds one.
    if (grounder && Mech::AIFunc::GetRunnerCount(Mech::RunnerCountType::dead) > 0) ++count_;
}

void InGameMission::Terms::Deffence_OnSteal(bool) {
    const GameInfo* info = Info();
    const Mech::InfoContainer* play = Mech::Instance::INFO_CONTAINER.get();
    if (!UserFielding() || !info || !play) return;
    // On a hit, a hit by pitch or a walk, runners move for other reasons, so their steals are not
    // considered.
    if (info->isHit() || info->isHitByPitch() || info->hitResult() == HitResult::Balls) return;
    for (size_t base = 0; base < kRunnerRoles.size(); ++base) {
        const Mech::RunnerAI* runner = RunnerOn(base);
        if (!runner || !play->GetIsSteal(static_cast<int>(base))) continue;
        if (info->outCount < 3 || runner->isOut()) ++count_;
    }
}

void InGameMission::Terms::Deffence_OnStealRunning(bool) {
    const GameInfo* info = Info();
    if (!UserFielding() || !info || info->holdBase != BaseType::Max) return;
    // Only outs made with the ball in play count.
    if (!info->isHit()) return;
    for (size_t base = 0; base < kRunnerRoles.size(); ++base) {
        const Mech::RunnerAI* runner = RunnerOn(base);
        // Two runners put out on the same play add two.
        if (runner && runner->isOut()) ++count_;
    }
}

void InGameMission::Terms::Deffence_OnStealCheck(bool) {}
void InGameMission::Terms::Deffence_OnOut3Players(bool) {}

void InGameMission::Terms::Crisis(int outs) {
    const GameInfo* info = Info();
    if (!UserFielding() || !info) return;
    // The marker outlives the call, so the bases need not still be loaded when the third out
    // comes. With outs given as 2 it is set only if the bases are full at exactly two outs.
    if (exValue_ == -1 && BasesLoaded() && (outs < 0 || info->outCount == outs)) exValue_ = 1;
    if (exValue_ != -1 && info->outCount >= 3 && info->inningScore() == 0) ++count_;
}

void InGameMission::Terms::Deffence_OnCrisisFullBase(bool) { Crisis(-1); }
void InGameMission::Terms::Deffence_OnCrisisFullBaseNout(bool) { Crisis(0); }
void InGameMission::Terms::Deffence_OnCrisisFullBase2Out(bool) { Crisis(2); }
void InGameMission::Terms::Deffence_OnRecord(bool) {}
void InGameMission::Terms::Deffence_OnFinishBaseBalls(bool) {}
void InGameMission::Terms::Deffence_OnFinishPoint(bool) {}
void InGameMission::Terms::Deffense_OnResultPitcher(bool) {}

// ---- mission ----

InGameMission::InGameMission(int id, int value)
    : Mission(id, nullptr, nullptr), data(MissionGamePlayTBL::GetData(id)) {
    // Terms takes the target first and the progress second. Without a row the type is None, which
    // Checking answers with eBreak in a match played by hand.
    auto missionTerms = data ? std::make_unique<Terms>(static_cast<TermType>(data->type), data->count, value)
                             : std::make_unique<Terms>(TermType::None, -1, -1);
    // A mission without a row can never be met: it starts broken.
    const eState start = data ? missionTerms->ResultState(false) : eState::eBreak;
    // ResultState belongs to Terms and not to ITerms, so the start state is worked out before the
    // pointer moves into the base class.
    terms = std::move(missionTerms);
    // A given count that already meets an ordinary target starts the mission cleared, such as 3
    // against a target of 3. Coming after the move, OnState can log the type and progress instead
    // of empty text.
    if (start != eState::eRemain) OnState(start);
}

// Missions without a row compare as difficulty 0. Comparing instead of subtracting rules out
// integer overflow.
int InGameMission::CompareByDifficulty(const InGameMission& left, const InGameMission& right) {
    int a = left.difficulty();
    int b = right.difficulty();
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace Match
