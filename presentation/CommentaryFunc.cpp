/*
 * Decides whether a commentary clip row fits the current moment of the match. Read copies what the
 * conditions need from the game manager, game info, runners, batter and ball into a plain
 * MatchState, and Check tests one condition type and row parameter against that copy without
 * touching the match again. The helpers ahead of them hold the longer parameter tables: counts,
 * batting records and the direction, height and distance of a batted ball. Each named condition is
 * a Read followed by a Check, and Of maps a condition type to its named function.
 */
#include "presentation/CommentaryFunc.h"

#include "app/GameGlobal.h"
#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/loading/DataManager.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/RunnerAI.h"
#include "model/BatterRecord.h"

#include <array>

namespace Match {
namespace {

using State = CommentaryFunc::MatchState;

// The batted ball went into the fence before its first bounce.
bool FenceBeforeBounce(const BallManager& ball) {
    const BallPhysics* physics = ball.ballPhysics.Get();
    // A time of zero or less counts as no impact, for the fence here and for the bounce below.
    // With a fence time of 2.0, a bounce at 2.5 or no bounce gives true, a bounce at 1.5 gives
    // false; a tie goes to the fence.
    if (!physics || physics->GetFenceImpactTime() <= 0) return false;
    const float bounce = physics->GetImpactTime(0);
    return bounce <= 0 || physics->GetFenceImpactTime() <= bounce;
}

// Both ends are inclusive, so neighbouring ranges that share a bound both match on it.
bool In(float v, float lo, float hi) { return v >= lo && v <= hi; }

// Rows are packed in blocks, one per number of at-bats: 3 at-bats use 0 to 3, 4 use 4 to 8, 2 use
// 9 to 11 and 5 use 12 to 17. The hits select the row within the block, so 2 hits in 4 at-bats is
// 4 + 2 = 6. Other at-bat counts have no row.
bool ThreeBA(const State& s, int param) {
    int first = -1;
    switch (s.batterAB) {
    case 2: first = 9; break;
    case 3: first = 0; break;
    case 4: first = 4; break;
    case 5: first = 12; break;
    default: return false;
    }
    // Hits outside 0 to batterAB would land in another block's rows, hence the range test before
    // the sum.
    return s.batterH >= 0 && s.batterH <= s.batterAB && param == first + s.batterH;
}

bool BallCount(const State& s, int param) {
    // An empty count has no row; the formula below would give it -1.
    if (s.balls == 0 && s.strikes == 0) return false;
    // Keeps the numbering unique: 4 balls and no strikes would otherwise give 3, the row of no
    // balls and 1 strike.
    if (s.balls < 0 || s.balls > 3 || s.strikes < 0 || s.strikes > 2) return false;
    // Four rows per strike, shifted down by one for the missing 0-0: 1 ball and 2 strikes is 2 * 4
    // + 1 - 1 = 8.
    return param == s.strikes * 4 + s.balls - 1;
}

// Strikes and strikeouts are split by whether the batter swung. Row 7 looks at the pitch release
// alone, so it can match together with one of the result rows.
bool BallJudge(const State& s, int param) {
    switch (param) {
    case 0: return s.hitResult == HitResult::Ball;
    case 1: return s.hitResult == HitResult::Balls;
    case 2: return s.hitResult == HitResult::HitByPitch;
    case 3: return s.hitResult == HitResult::Strike && !s.swing;
    case 4: return s.hitResult == HitResult::Strike && s.swing;
    case 5: return s.hitResult == HitResult::StrikeOut && s.swing;
    case 6: return s.hitResult == HitResult::StrikeOut && !s.swing;
    case 7: return s.release == PitchRelease::Bad;
    default: return false;
    }
}

// Side 0 is the negative angles, side 1 the positive ones, and side 2 everything from 100 outward
// on both. Angles strictly between -40 and 40 match no side. FoulCall reuses this with its
// parameter shifted by 2.
bool FoulSide(float LR, int side) {
    switch (side) {
    case 0: return LR > -100 && LR <= -40;
    case 1: return LR >= 40 && LR < 100;
    case 2: return LR <= -100 || LR >= 100;
    default: return false;
    }
}

bool InFieldHit(const State& s, int param) {
    // The distance limit comes ahead of the general row, so even parameter 0 fails for a ball
    // landing beyond 60.
    if (s.distance > 60) return false;
    if (param == 0) return true;
    if (!s.hitBall) return false;
    const float LR = s.LR, LH = s.LH;
    // Rows 1 to 4 are the hard low drives, allowed out to 60; the rows after them need a landing
    // within 50. Launch angle 8, direction 10, force 350 and distance 55 match row 2.
    if (param >= 1 && param <= 4) {
        if (!In(LH, 5, 10) || s.force < 300) return false;
        switch (param) {
        case 1: return In(LR, 40, 50);
        case 2: return In(LR, 5, 20);
        case 3: return In(LR, -20, -5);
        default: return In(LR, -50, -40);
        }
    }
    if (s.distance > 50) return false;
    switch (param) {
    case 5: return In(LH, 0, 6) && In(LR, -5, 5);
    // Rows 6 and 7 fill the directions between the hard-drive rows and cap the force at 400.
    // Forces from 300 to 400 satisfy both groups, so direction 20 with force 350 inside 50 fits
    // rows 2 and 6.
    case 6: return In(LH, 5, 10) && In(LR, 20, 40) && s.force <= 400;
    case 7: return In(LH, 5, 10) && In(LR, -40, -20) && s.force <= 400;
    case 8: return In(LH, 40, 90) && s.force > 100;
    default: return false;
    }
}

// The five outfield zones, left to right: 1 left, 4 left-centre, 2 centre, 5 right-centre, 3 right.
int OutFieldZone(float LR) {
    // A boundary belongs to the zone on its right: -23 is zone 4, 9 is zone 5 and 23 is zone 3.
    if (LR < -23) return 1;
    if (LR < -9) return 4;
    if (LR < 9) return 2;
    if (LR < 23) return 5;
    return 3;
}

bool OutFieldHit(const State& s, int param) {
    if (param == 0) return true;
    if (!s.hitBall) return false;
    // Beyond the big-hit distance the direction no longer matters and the zone rows are shut out.
    // A ball landing exactly at that distance still gets its zone, whereas Hit already counts it
    // as deep.
    if (s.distance > GameGlobal::bigHitDistance) return param == 6;
    return param >= 1 && param <= 5 && OutFieldZone(s.LR) == param;
}

// The tests run from the most specific: a ball into the fence first fits row 18 alone, a low short
// one fits rows 1 to 7, and the rest use rows 8 to 17. Parameter 0 passes before all of them, even
// with no batted ball.
bool Hit(const State& s, int param) {
    if (param == 0) return true;
    if (!s.hitBall) return false;
    if (s.fenceFirst) return param == 18;
    const float LR = s.LR;
    // These seven direction bands do not overlap, and their upper bound is inclusive: 30 is row 2,
    // 30.5 is row 1.
    if (s.LH <= 10 && s.distance <= GameGlobal::outFieldDistance) {
        switch (param) {
        case 1: return LR > 30;
        case 2: return LR > 20 && LR <= 30;
        case 3: return LR > 10 && LR <= 20;
        case 4: return LR > -10 && LR <= 10;
        case 5: return LR > -20 && LR <= -10;
        case 6: return LR > -30 && LR <= -20;
        case 7: return LR <= -30;
        default: return false;
        }
    }
    const bool deep = s.distance >= GameGlobal::bigHitDistance;
    switch (param) {
    case 8: return !deep && LR < -23;
    case 9: return deep && LR < -23;
    case 10: return !deep && LR >= -9 && LR < 9;
    case 11: return deep && LR >= -9 && LR < 9;
    case 12: return !deep && LR >= 23;
    case 13: return deep && LR >= 23;
    // The two gap rows ignore depth, unlike the left, centre and right pairs above.
    case 14: return LR >= -23 && LR < -9;
    case 15: return LR >= 9 && LR < 23;
    // Rows 16 and 17 overlap the left and right pairs: a short ball at -45 fits both row 8 and row
    // 16, so several rows can match the same hit.
    case 16: return LR < -40;
    case 17: return LR > 40;
    default: return false;
    }
}

} // namespace

CommentaryFunc::MatchState CommentaryFunc::Read() {
    MatchState s;
    GameManager* gm = Instance::gameMgr;
    GameInfo* info = gm ? gm->gameInfo.get() : nullptr;
    // Without a match the default state is returned, so callers need no null check.
    if (!info) return s;
    if (Instance::dataMgr && Instance::dataMgr->setInfo) s.stadiumTID = Instance::dataMgr->setInfo->stadiumTID;
    s.inning = info->inning();
    s.topHalf = info->inningType() == InningType::Top;
    Team* home = gm->homeTeam.get();
    const bool homeIsMine = home && home->isMyTeam();
    // The away side bats in the top half, so the user bats when exactly one of "home is mine" and
    // "top half" holds. Home user in the top half: true != true is false, the opponent bats, and 2
    // runs are stored as -2.
    const bool mineBats = homeIsMine != s.topHalf;
    s.halfInningRuns = mineBats ? info->inningScore() : -info->inningScore();
    s.myScore = homeIsMine ? info->homeScore() : info->awayScore();
    s.otherScore = homeIsMine ? info->awayScore() : info->homeScore();
    s.outs = info->outCount;
    s.balls = info->ballCount;
    s.strikes = info->strikeCount;
    s.hitResult = info->hitResult();
    s.turnResult = info->turnResult;
    s.release = info->pitchRelease();
    s.swing = info->isSwing;
    s.holdBase = info->holdBase;
    s.LR = info->LRValue();
    s.LH = info->LHValue();
    s.force = info->hitForce();
    s.distance = info->impactDistance();
    s.steal2B = info->steal1Bto2B();
    s.steal3B = info->steal2Bto3B();
    s.stealHome = info->steal3BtoHB();

    using Vark::Mechanism::AIFunc;
    using Vark::Mechanism::RunnerCountType;
    // The Runner condition compares this number directly with the row parameter, so the enum's
    // values must keep the numbering described for MatchState::bases.
    s.bases = static_cast<int>(AIFunc::GetBaseRunnerState());
    s.runnersOnBase = AIFunc::GetRunnerCount(RunnerCountType::normal);
    s.outsInPlay = AIFunc::GetRunnerCount(RunnerCountType::dead);
    // The two arrays are paired by index: a steal of second is made by the runner from first, and
    // so on.
    const bool steals[3] = {s.steal2B, s.steal3B, s.stealHome};
    const E_PLAYER_POSITION stealers[3] = {E_PLAYER_POSITION::ePP_RUNNER_1B, E_PLAYER_POSITION::ePP_RUNNER_2B,
                                           E_PLAYER_POSITION::ePP_RUNNER_3B};
    for (int i = 0; i < 3; ++i) {
        if (!steals[i]) continue;
        const Vark::Mechanism::RunnerAI* runner = Vark::Mechanism::Instance::GetRunner(stealers[i]);
        // One stealer out is enough to set the flag, so a double steal with one runner caught does
        // not count as a success. A runner that cannot be found is not taken as out.
        if (runner && runner->isOut()) s.stealerOut = true;
    }

    if (Team* attack = gm->attackTeam()) {
        // The local shared_ptr holds the batter while his record is read. Without a batter or a
        // record, at-bats stay 0, for which ThreeBA has no row.
        if (std::shared_ptr<Player> batter = attack->curBatter()) {
            s.batterCardTID = batter->cardTID();
            if (const BatterRecord* record = batter->batterRec()) {
                s.batterAB = record->AB();
                s.batterH = record->HIT();
            }
        }
    }
    if (const BallManager* ball = gm->ballMgr) {
        s.hitBall = ball->ballType == BallType::HitBall;
        s.thrownBall = ball->ballType == BallType::ThrowBall || ball->ballType == BallType::DirectionThrowBall;
        // The physics times are consulted just for a batted ball, so a thrown ball cannot set the
        // fence flag.
        s.fenceFirst = s.hitBall && FenceBeforeBounce(*ball);
    }
    return s;
}

// Parameter 0 is a general row that passes unconditionally for many types, but not for all: it
// means no outs for OutCount, a win for GameResult, one ball and no strikes for BallCount and a
// steal of second for Steal. The situation matters to RunnerExist alone.
bool CommentaryFunc::Check(CommentatorFuncType func, const MatchState& s, CommentarySituation type, int param) {
    switch (func) {
    case CommentatorFuncType::Random: return true;
    case CommentatorFuncType::MatchType:
        // 1 would compare the home club's row, which names no stadium: such rows never match.
        return param == 0 || (param != 1 && param == s.stadiumTID);
    case CommentatorFuncType::PreInningScored:
        switch (param) {
        case 0: return true;
        case 1: return s.halfInningRuns == 0;
        case 2: return s.halfInningRuns > 0;
        case 3: return s.halfInningRuns < 0;
        default: return false;
        }
    // True just for the opening half of extra innings; the bottom of the tenth and later innings
    // do not match.
    case CommentatorFuncType::OverTime: return s.inning == 10 && s.topHalf;
    case CommentatorFuncType::GameResult:
        switch (param) {
        case 0: return s.myScore > s.otherScore;
        case 1: return s.myScore < s.otherScore;
        case 2: return s.myScore == s.otherScore;
        default: return false;
        }
    case CommentatorFuncType::OutCount: return param == s.outs;
    // Empty bases are 0 and have no row, so the lower bound refuses parameter 0.
    case CommentatorFuncType::Runner: return param >= 1 && param <= 7 && param == s.bases;
    case CommentatorFuncType::BatterAdmission: return param == 0 || param == s.batterCardTID;
    case CommentatorFuncType::ThreeBA_OrMore: return ThreeBA(s, param);
    case CommentatorFuncType::HomerunBefore: return param == 0 && s.hitResult == HitResult::Homerun;
    case CommentatorFuncType::RunnerExist:
        // Parameters 0 and 1 ask whether someone has been put out in the current play. Larger ones
        // are taken as the batter's card id, and then only while the batter changes.
        if (param == 0) return s.outsInPlay == 0;
        if (param == 1) return s.outsInPlay > 0;
        return type == CommentarySituation::BatterChange && param == s.batterCardTID;
    case CommentatorFuncType::FirstBall: {
        // Counts the balls and strikes so far: row 1 is an empty count, row 2 a total of one, and
        // a 1-1 count totals 2 and fits row 3.
        const int n = s.balls + s.strikes;
        return param == 0 || (param >= 1 && param <= 3 && n == param - 1);
    }
    case CommentatorFuncType::BallCount: return BallCount(s, param);
    case CommentatorFuncType::BallJudge: return BallJudge(s, param);
    case CommentatorFuncType::HoldBase:
        return param == 0 || (param >= 1 && param <= 3 && static_cast<int>(s.holdBase) == param);
    case CommentatorFuncType::FoulDirection: return FoulSide(s.LR, param);
    case CommentatorFuncType::BuntDirection:
        switch (param) {
        case 0: return true;
        // The bounds at 22.5 belong to the outer rows and 50 to none, so the three directions
        // cannot overlap; from 50 outward just the general row is left.
        case 1: return s.LR >= 22.5f && s.LR < 50;
        case 2: return s.LR > -22.5f && s.LR < 22.5f;
        case 3: return s.LR > -50 && s.LR <= -22.5f;
        default: return false;
        }
    case CommentatorFuncType::InFieldHitDirection: return InFieldHit(s, param);
    case CommentatorFuncType::OutFieldHitDirection: return OutFieldHit(s, param);
    case CommentatorFuncType::DefenderCatch: return false;
    case CommentatorFuncType::Hit: return Hit(s, param);
    // Row 1 needs no counted runners and row 4 needs three. The hit result is not checked here.
    case CommentatorFuncType::Homerun: return param == 0 || (param >= 1 && param <= 4 && s.runnersOnBase == param - 1);
    case CommentatorFuncType::FoulCall:
        if (param == 0) return true;
        if (param == 1) return s.hitResult == HitResult::FlyOut;
        // Rows 2, 3 and 4 become sides 0, 1 and 2; a direction of -60 is side 0 and so row 2.
        // Higher rows fall through to false.
        return param >= 2 && FoulSide(s.LR, param - 2);
    case CommentatorFuncType::Error:
        switch (param) {
        case 0: return true;
        case 1: return s.hitBall;
        case 2: return s.thrownBall;
        default: return false;
        }
    case CommentatorFuncType::HustlePlay:
    case CommentatorFuncType::DefenderThrow: return param == 0;
    case CommentatorFuncType::DefenderThrowResult:
        switch (param) {
        case 0: return true;
        // While the play has neither result, rows 1 and 2 both fail and just the general row
        // matches.
        case 1: return s.turnResult == TurnResult::Out;
        case 2: return s.turnResult == TurnResult::Safe;
        default: return false;
        }
    case CommentatorFuncType::HoldJudge:
        // Means "not out", not "safe": it also passes while no result is known, unlike row 2 of
        // DefenderThrowResult.
        if (param == 0) return s.turnResult != TurnResult::Out;
        return param == 1 && s.turnResult == TurnResult::Out;
    case CommentatorFuncType::Steal:
        // The flags are independent, so a double steal matches two of these rows.
        switch (param) {
        case 0: return s.steal2B;
        case 1: return s.steal3B;
        case 2: return s.stealHome;
        default: return false;
        }
    case CommentatorFuncType::StealSuccess:
        if (param == 0) return true;
        // Needs a steal under way as well as nobody caught, since stealerOut is also false when no
        // one ran.
        return param == 1 && (s.steal2B || s.steal3B || s.stealHome) && !s.stealerOut;
    case CommentatorFuncType::StealFail: return false;
    default: return false;
    }
}

// Every named condition reads the whole match state afresh. To test many rows at one moment, call
// Read once and pass the result to Check, which gives the same answers for less work.
bool CommentaryFunc::ConditionRandom(CommentarySituation t, int p) { return Check(CommentatorFuncType::Random, Read(), t, p); }
bool CommentaryFunc::ConditionMatchType(CommentarySituation t, int p) { return Check(CommentatorFuncType::MatchType, Read(), t, p); }
bool CommentaryFunc::ConditionPreInningScored(CommentarySituation t, int p) { return Check(CommentatorFuncType::PreInningScored, Read(), t, p); }
bool CommentaryFunc::ConditionOverTime(CommentarySituation t, int p) { return Check(CommentatorFuncType::OverTime, Read(), t, p); }
bool CommentaryFunc::ConditionGameResult(CommentarySituation t, int p) { return Check(CommentatorFuncType::GameResult, Read(), t, p); }
bool CommentaryFunc::ConditionOutCount(CommentarySituation t, int p) { return Check(CommentatorFuncType::OutCount, Read(), t, p); }
bool CommentaryFunc::ConditionRunner(CommentarySituation t, int p) { return Check(CommentatorFuncType::Runner, Read(), t, p); }
bool CommentaryFunc::ConditionBatterAdmission(CommentarySituation t, int p) { return Check(CommentatorFuncType::BatterAdmission, Read(), t, p); }
bool CommentaryFunc::ConditionThreeBA_OrMore(CommentarySituation t, int p) { return Check(CommentatorFuncType::ThreeBA_OrMore, Read(), t, p); }
bool CommentaryFunc::ConditionHomerunBefore(CommentarySituation t, int p) { return Check(CommentatorFuncType::HomerunBefore, Read(), t, p); }
bool CommentaryFunc::ConditionRunnerExist(CommentarySituation t, int p) { return Check(CommentatorFuncType::RunnerExist, Read(), t, p); }
bool CommentaryFunc::ConditionFirstBall(CommentarySituation t, int p) { return Check(CommentatorFuncType::FirstBall, Read(), t, p); }
bool CommentaryFunc::ConditionBallCount(CommentarySituation t, int p) { return Check(CommentatorFuncType::BallCount, Read(), t, p); }
bool CommentaryFunc::ConditionBallJudge(CommentarySituation t, int p) { return Check(CommentatorFuncType::BallJudge, Read(), t, p); }
bool CommentaryFunc::ConditionHoldBase(CommentarySituation t, int p) { return Check(CommentatorFuncType::HoldBase, Read(), t, p); }
bool CommentaryFunc::ConditionFoulDirection(CommentarySituation t, int p) { return Check(CommentatorFuncType::FoulDirection, Read(), t, p); }
bool CommentaryFunc::ConditionBuntDirection(CommentarySituation t, int p) { return Check(CommentatorFuncType::BuntDirection, Read(), t, p); }
bool CommentaryFunc::ConditionInFieldHitDirection(CommentarySituation t, int p) { return Check(CommentatorFuncType::InFieldHitDirection, Read(), t, p); }
bool CommentaryFunc::ConditionOutFieldHitDirection(CommentarySituation t, int p) { return Check(CommentatorFuncType::OutFieldHitDirection, Read(), t, p); }
bool CommentaryFunc::ConditionDefenderCatch(CommentarySituation t, int p) { return Check(CommentatorFuncType::DefenderCatch, Read(), t, p); }
bool CommentaryFunc::ConditionHit(CommentarySituation t, int p) { return Check(CommentatorFuncType::Hit, Read(), t, p); }
bool CommentaryFunc::ConditionHomerun(CommentarySituation t, int p) { return Check(CommentatorFuncType::Homerun, Read(), t, p); }
bool CommentaryFunc::ConditionFoulCall(CommentarySituation t, int p) { return Check(CommentatorFuncType::FoulCall, Read(), t, p); }
bool CommentaryFunc::ConditionError(CommentarySituation t, int p) { return Check(CommentatorFuncType::Error, Read(), t, p); }
bool CommentaryFunc::ConditionHustlePlay(CommentarySituation t, int p) { return Check(CommentatorFuncType::HustlePlay, Read(), t, p); }
bool CommentaryFunc::ConditionDefenderThrow(CommentarySituation t, int p) { return Check(CommentatorFuncType::DefenderThrow, Read(), t, p); }
bool CommentaryFunc::ConditionDefenderThrowResult(CommentarySituation t, int p) { return Check(CommentatorFuncType::DefenderThrowResult, Read(), t, p); }
bool CommentaryFunc::ConditionHoldJudge(CommentarySituation t, int p) { return Check(CommentatorFuncType::HoldJudge, Read(), t, p); }
bool CommentaryFunc::ConditionSteal(CommentarySituation t, int p) { return Check(CommentatorFuncType::Steal, Read(), t, p); }
bool CommentaryFunc::ConditionStealSuccess(CommentarySituation t, int p) { return Check(CommentatorFuncType::StealSuccess, Read(), t, p); }
bool CommentaryFunc::ConditionStealFail(CommentarySituation t, int p) { return Check(CommentatorFuncType::StealFail, Read(), t, p); }

CommentaryFunc::Condition CommentaryFunc::Of(CommentatorFuncType func) {
    // Indexed by the numeric value of CommentatorFuncType, so the order here must follow that
    // enum. A new type needs its entry at the matching position and a larger size; a size raised
    // without an entry would leave a null pointer at the end.
    static constexpr std::array<Condition, 31> kConditions = {
        ConditionRandom, ConditionMatchType, ConditionPreInningScored, ConditionOverTime, ConditionGameResult,
        ConditionOutCount, ConditionRunner, ConditionBatterAdmission, ConditionThreeBA_OrMore,
        ConditionHomerunBefore, ConditionRunnerExist, ConditionFirstBall, ConditionBallCount, ConditionBallJudge,
        ConditionHoldBase, ConditionFoulDirection, ConditionBuntDirection, ConditionInFieldHitDirection,
        ConditionOutFieldHitDirection, ConditionDefenderCatch, ConditionHit, ConditionHomerun, ConditionFoulCall,
        ConditionError, ConditionHustlePlay, ConditionDefenderThrow, ConditionDefenderThrowResult,
        ConditionHoldJudge, ConditionSteal, ConditionStealSuccess, ConditionStealFail,
    };
    const int index = static_cast<int>(func);
    // Values outside the table give nullptr, so a caller must test the result before calling it.
    return index >= 0 && index < static_cast<int>(kConditions.size()) ? kConditions[index] : nullptr;
}

} // namespace Match
