#pragma once
// Match::CommentaryFunc: the conditions of the commentary clips. Each takes the clip row's own
// situation and parameter and answers from the running match; Check answers the same from a
// state read once, which is what the named conditions do.
//
//   CommentaryFunc::ConditionBallCount(CommentarySituation::Pitching, 10);  // a full count
#include "engine/core/Enum.h"
#include "match/game/MatchUtility.h"
#include "match/live/HitResult.h"
#include "match/live/PitchRelease.h"
#include "match/live/TurnResult.h"
#include "tables/CommentarySituation.h"
#include "tables/CommentatorFuncType.h"

namespace Match {

class CommentaryFunc {
public:
    CommentaryFunc() = delete;

    // What the conditions read of the match. "Mine" is the side the user plays (the away side
    // when the user plays neither).
    struct MatchState {
        int stadiumTID = 0;
        int inning = 0;
        bool topHalf = true;
        // Runs of the current half, negative when the opponent batted.
        int halfInningRuns = 0;
        int myScore = 0;
        int otherScore = 0;
        int outs = 0;
        int balls = 0;
        int strikes = 0;
        // BaseRunnerState: 0 empty, 1 to 3 one base, 4 first and second, 5 first and third,
        // 6 second and third, 7 loaded.
        int bases = 0;
        int runnersOnBase = 0;
        // Out in the current play, the batter-runner included.
        int outsInPlay = 0;
        int batterCardTID = 0;
        int batterAB = 0;
        int batterH = 0;
        HitResult hitResult = HitResult::None;
        TurnResult turnResult = TurnResult::Max;
        PitchRelease release = PitchRelease::Max;
        bool swing = false;
        BaseType holdBase = BaseType::Max;
        // The batted ball: horizontal angle (0 to centre), launch angle, force, distance to its
        // first landing.
        float LR = 0;
        float LH = 0;
        float force = 0;
        float distance = 0;
        bool hitBall = false;
        bool thrownBall = false;
        bool fenceFirst = false;
        bool steal2B = false;
        bool steal3B = false;
        bool stealHome = false;
        bool stealerOut = false;
    };

    // The running match's state; the defaults without one.
    static MatchState Read();
    // False for a type that is no condition.
    static bool Check(CommentatorFuncType func, const MatchState& state, CommentarySituation type, int param);

    static bool ConditionRandom(CommentarySituation type, int param);
    static bool ConditionMatchType(CommentarySituation type, int param);
    static bool ConditionPreInningScored(CommentarySituation type, int param);
    static bool ConditionOverTime(CommentarySituation type, int param);
    static bool ConditionGameResult(CommentarySituation type, int param);
    static bool ConditionOutCount(CommentarySituation type, int param);
    static bool ConditionRunner(CommentarySituation type, int param);
    static bool ConditionBatterAdmission(CommentarySituation type, int param);
    static bool ConditionThreeBA_OrMore(CommentarySituation type, int param);
    static bool ConditionHomerunBefore(CommentarySituation type, int param);
    static bool ConditionRunnerExist(CommentarySituation type, int param);
    static bool ConditionFirstBall(CommentarySituation type, int param);
    static bool ConditionBallCount(CommentarySituation type, int param);
    static bool ConditionBallJudge(CommentarySituation type, int param);
    static bool ConditionHoldBase(CommentarySituation type, int param);
    static bool ConditionFoulDirection(CommentarySituation type, int param);
    static bool ConditionBuntDirection(CommentarySituation type, int param);
    static bool ConditionInFieldHitDirection(CommentarySituation type, int param);
    static bool ConditionOutFieldHitDirection(CommentarySituation type, int param);
    static bool ConditionDefenderCatch(CommentarySituation type, int param);
    static bool ConditionHit(CommentarySituation type, int param);
    static bool ConditionHomerun(CommentarySituation type, int param);
    static bool ConditionFoulCall(CommentarySituation type, int param);
    static bool ConditionError(CommentarySituation type, int param);
    static bool ConditionHustlePlay(CommentarySituation type, int param);
    static bool ConditionDefenderThrow(CommentarySituation type, int param);
    static bool ConditionDefenderThrowResult(CommentarySituation type, int param);
    static bool ConditionHoldJudge(CommentarySituation type, int param);
    static bool ConditionSteal(CommentarySituation type, int param);
    static bool ConditionStealSuccess(CommentarySituation type, int param);
    static bool ConditionStealFail(CommentarySituation type, int param);

    using Condition = bool (*)(CommentarySituation, int);
    // The named condition of a type, in type order; none for Max and values outside.
    static Condition Of(CommentatorFuncType func);
};

} // namespace Match
