#pragma once
// Match::GameInfo: the live state of one match: the rules chosen at set-up, the scoreboard with
// inning and half, the count, the values of the current pitch, contact and wild pitch, the results
// of the current plate appearance, pause flags, pick-off and timing values and the tie-break and
// called-game rules. The count, the inning and the pitch, contact and wild-pitch values are
// mirrored into the play mechanics' shared play state through the operations below (the plain
// count fields do not mirror); the swing, hit-result and steal values are kept only there.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "match/game/MatchStatus.h"
#include "match/game/MatchUtility.h"
#include "match/live/BuntType.h"
#include "match/live/GameScoreboard.h"
#include "match/live/HitInfo.h"
#include "match/live/HitResult.h"
#include "match/live/InningType.h"
#include "match/live/PitchInfo.h"
#include "match/live/PitchingData.h"
#include "match/live/SwingTiming.h"
#include "match/live/SwingzoneArea.h"
#include "match/live/TurnResult.h"
#include "match/live/WildPitchInfo.h"
#include "match/loading/SetInfo.h"
#include "match/simulator/SimulationResult.h"
#include "match/simulator/SimulationTurnResult.h"
#include "mechanism/types/batter_swing.h"
#include "mechanism/types/strikezoneArea.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Match {

class GameInfo {
public:
    // Match start: the rules, a new scoreboard, the count, no pitch values, no status.
    void Reset(const SetInfo& setInfo);
    // Clears the pitch and plate-appearance values before the next pitch.
    void ResetResult();

    // ---- count ----
    // Store and mirror; under FullCount strikes are stored as 2 and balls as 3 whatever is given.
    void SetOutCount(int value);
    void SetStrikeCount(int value);
    void SetBallCount(int value);
    // +1 while below the cap (3 outs, 4 balls, 3 strikes); -1 while above 0; always mirror.
    void IncOutCount();
    void IncBallCount();
    void IncStrikeCount();
    void DecOutCount();
    void DecBallCount();
    void DecStrikeCount();

    // ---- inning and score ----
    void SetInning(int value);
    void SetInningType(InningType value);
    // Max: the current half.
    void AddScore(int value, InningType inningType);
    // The count to 0 and the scoreboard's inning change.
    void ChangeInning();
    // When the plate appearance ended (hit result HitByPitch to Homerun) strikes and balls to 0.
    void ProcessTurnEnd();
    // The hit result is HitByPitch or later and not Foul.
    bool IsNextBatter() const;
    // The called-game rule, then the scoreboard's.
    bool IsGameEnd() const;

    int inning() const { return gameScore ? gameScore->inning() : 0; }
    void inning(int value) { SetInning(value); }
    InningType inningType() const { return gameScore ? gameScore->inningType() : InningType::Top; }
    void inningType(InningType value) { SetInningType(value); }
    int endInning() const { return gameScore ? gameScore->endInning() : 0; }
    // The tie-break rule is in force: from its start inning on (without one, the extra innings).
    bool isTieBreaking() const {
        return isTieBreak && inning() >= (tieBreakStartInning > 0 ? tieBreakStartInning : endInning() + 1);
    }
    int inningLimit() const { return gameScore ? gameScore->inningLimit() : 0; }
    int inningScore() const { return gameScore ? gameScore->inningScore() : 0; }
    int awayScore() const { return gameScore ? gameScore->awayScore() : 0; }
    int homeScore() const { return gameScore ? gameScore->homeScore() : 0; }

    // ---- pick-offs ----
    // The whole part of the pick-off limit of DefaultPitcherTBL.
    void ResetHoldCount();
    void DecHoldCount();
    bool CheckAvailableHold() const { return remainHoldCount > 0; }

    // ---- pitches ----
    void AddPitchingData(engine::Vector2 pos);
    void ClearPitchingData() { listPitching.clear(); }
    // Copy the record and mirror its values (reach time; contact flag, point, angles and force;
    // wild-pitch point, angles and power).
    void SetPitchInfo(const PitchInfo& info);
    void SetHitInfo(const HitInfo& info);
    void SetWildPitchInfo(const WildPitchInfo& info);

    // ---- values kept in the shared play state ----
    void SetHitResult(HitResult value);
    void SetFoul(bool value);
    void SetHitByPitch(bool value);
    void SetBuntReady(bool value);
    void SetHitDistance(float value);
    void SetSwingMotion(batter_swing swingType, strikezoneArea zoneType);
    // Base_2, Base_3 and Base_H select the steal of that base; other bases are ignored.
    void SetStealBase(BaseType baseType, bool steal, float delayTime);

    HitResult hitResult() const;
    bool isFoul() const;
    bool isHitByPitch() const;
    bool isHit() const;
    bool isBuntReady() const;
    batter_swing swingType() const;
    strikezoneArea strikezoneType() const;
    float impactDistance() const;
    bool isSteal() const;
    bool steal1Bto2B() const;
    bool steal2Bto3B() const;
    bool steal3BtoHB() const;
    float stealDelayTime1Bto2B() const;
    float stealDelayTime2Bto3B() const;
    float stealDelayTime3BtoHB() const;

    // ---- the records' values ----
    int pitchTID() const { return pitchInfo.pitchTID; }
    engine::Vector2 pitchPos() const { return pitchInfo.pitchPos; }
    engine::Vector2 pitchIndicatorPos() const { return pitchInfo.indicatorPos; }
    engine::Vector2 pitchIndicatorStartPos() const { return pitchInfo.indicatorStartPos; }
    PitchRelease pitchRelease() const { return pitchInfo.pitchRelease; }
    CarelessPitchType carelessPitch() const { return pitchInfo.carelessPitch; }
    float ballSpeedRatio() const { return pitchInfo.ballSpeedRatio; }
    float ballReachTime() const { return pitchInfo.ballReachTime; }
    float ballMovement() const { return pitchInfo.ballMovement; }
    engine::Vector3 hitPos() const { return hitInfo.hitPos; }
    float LHValue() const { return hitInfo.LHValue; }
    float LRValue() const { return hitInfo.LRValue; }
    float hitForce() const { return hitInfo.hitForce; }
    bool hitSlice() const { return hitInfo.hitSlice; }
    float sliceAngle() const { return hitInfo.sliceAngle; }
    float slicePoint() const { return hitInfo.slicePoint; }
    float hitTiming() const { return hitInfo.hitTiming; }
    bool isWildPitch() const { return wildPitchInfo.active; }
    engine::Vector3 wildPitchStartPos() const { return wildPitchInfo.pos; }
    float wildPitchLHDegeree() const { return wildPitchInfo.lh; }
    float wildPitchLRDegeree() const { return wildPitchInfo.lr; }
    float wildPitchPower() const { return wildPitchInfo.power; }

    // ---- plain stores ----
    void SetHoldBase(BaseType value) { holdBase = value; }
    void SetMainClient(bool value) { mainClient = value; }
    void SetAttackThrowEnd(bool value) { isAttackThrowEnd = value; }
    void SetPitchStart(bool value) { isPitchStart = value; }
    void SetIBB(bool value) { isIBB = value; }
    void SetSwing(bool value) { isSwing = value; }
    void SetTurnResult(TurnResult value) { turnResult = value; }
    void SetBuntType(BuntType value) { buntType = value; }
    void SetSwingTiming(SwingTiming value) { swingTiming = value; }
    void SetPitchIndicatorStartPos(engine::Vector2 value) { pitchInfo.indicatorStartPos = value; }

    // Whether a swing type counts as contact.
    static bool IsHit(batter_swing type, bool isFoul);

    BallCountRule gameRule = BallCountRule::Normal;
    PlayStyle playStyle = PlayStyle::All;
    int32_t weatherTID = 0;
    int32_t timeTID = 0;
    bool isWithDH = true;
    bool isAllStar = false;
    bool pause = false;
    std::shared_ptr<GameScoreboard> gameScore;
    int32_t outCount = 0;
    int32_t ballCount = 0;
    int32_t strikeCount = 0;
    bool mainClient = false;
    bool isAttackThrowEnd = false;
    PitchInfo pitchInfo;
    BaseType holdBase = BaseType::Max;
    bool isPitchStart = false;
    bool isIBB = false;
    bool isSwing = false;
    BuntType buntType = BuntType::Left;
    HitInfo hitInfo;
    SwingzoneArea swingzoneArea = SwingzoneArea::None;
    TurnResult turnResult = TurnResult::Max;
    SwingTiming swingTiming = SwingTiming::VeryFast;
    float pitchAndStealTime = 0.0f;
    float changePlayerTime = 0.0f;
    int32_t remainHoldCount = 0;
    bool isMyPause = false;
    bool isOtherPause = false;
    float errorFumbleChance = 0.0f;
    float errorTunnelChance = 0.0f;
    float errorLRDegeree = 0.0f;
    uint8_t errorLHDegeree = 0;
    uint8_t errorPower = 0;
    MatchStatus matchStatus = MatchStatus::Max;
    std::vector<PitchingData> listPitching;
    WildPitchInfo wildPitchInfo;
    bool batterFirstBall = false;
    bool isSimulator = false;
    SimulationTurnResult simulatorTurnResult = SimulationTurnResult::_NONE;
    SimulationResult simulationResult = SimulationResult::_NONE;
    bool isTieBreak = false;
    int32_t tieBreakStartInning = 0;
    int32_t tieBreak2BRunner = 0;
    bool isCalledGame = false;
    int32_t calledGameScoreGap = 0;
    int32_t calledGameInning = 0;
};

} // namespace Match
