/*
 * Keeps the values of the current play as public fields, with setters and a few queries on top.
 * The inline setters either store one value or convert their arguments and forward to another
 * overload. They check nothing, so a writer must pass a value the field can hold. The steal data
 * sits in two arrays of three places, which is why it goes through methods that test the type.
 * Instance makes the object in Initialize and hands it out as INFO_CONTAINER, so the initialisers
 * below are the state a new hub starts with.
 */
#pragma once
// Vark::Mechanism::InfoContainer: the shared state of the current play. The match engine writes
// the counts, the inning, the pitch, the swing and the hit; the fielding and running sides write
// what they decide; every part of the mechanics reads it.
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "match/live/HitResult.h"
#include "match/live/InningType.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "mechanism/types/HITBALL_CATCH_TYPE.h"
#include "mechanism/types/MControlType.h"
#include "mechanism/types/StealType.h"
#include "mechanism/types/batter_swing.h"
#include "mechanism/types/strikezoneArea.h"

#include <array>

namespace Vark::Mechanism {

class InfoContainer {
public:
    using HitResult = Match::HitResult;
    using InningType = Match::InningType;

    void SetStrikeZoneCenter(engine::Vector3 center) { strikeZoneCenter = center; }
    engine::Vector3 StrikeZoneCenter() const { return strikeZoneCenter; }
    // x-min, y-min, width and height in the plate plane.
    void SetStrikeZoneSize(engine::Rect size) { strikeZoneSize = size; }
    engine::Rect StrikeZoneSize() const { return strikeZoneSize; }
    void SetStrikezoneType(strikezoneArea value) { strikezoneType = value; }
    void SetStadiumTID(int value) { stadiumTID = value; }
    void SetHomeDugOut1B(bool value) { isHomeDugOut1B = value; }
    void SetPitchBallReachTime(float value) { pitchBallReachTime = value; }
    // firstDecision None stores type as the first decision too.
    void SetHitBallCatchType(HITBALL_CATCH_TYPE type, HITBALL_CATCH_TYPE firstDecision);
    void SetSwingType(batter_swing value) { swingType = value; }
    void SetHitTime(float value) { hitTime = value; }
    void SetHitResult(HitResult value) { hitResult = value; }
    // The cast does no range check, so the number has to be one of the HitResult values;
    // SetInningType(int) has the same precondition.
    void SetHitResult(int value) { hitResult = static_cast<HitResult>(value); }
    void SetHitCatchPlayer(E_PLAYER_POSITION value) { hitCatchPlayer = value; }
    void SetFormationID(int value) { formationID = value; }
    void SetStealOrHoldOrWildPitch(bool value) { StealOrHoldOrWildPitch = value; }
    void SetInning(int value) { inning = value; }
    void SetInningType(InningType value) { inningType = value; }
    void SetInningType(int value) { inningType = static_cast<InningType>(value); }
    void SetOutCount(int value) { outCount = value; }
    void SetStrikeCount(int value) { strikeCount = value; }
    void SetBallCount(int value) { ballCount = value; }
    void SetFoul(bool value) { isFoul = value; }
    void SetHitByPitch(bool value) { isHitByPitch = value; }
    void SetHit(bool value) { isHit = value; }
    void SetBuntReady(bool value) { isBuntReady = value; }
    void SetHitInfo(engine::Vector3 pos, float lh, float lr, float force);
    // Forwards to the vector overload, so both forms store the hit in the same way.
    void SetHitInfo(float x, float y, float z, float lh, float lr, float force) {
        SetHitInfo(engine::Vector3(x, y, z), lh, lr, force);
    }
    void SetHitDistance(float value) { impactDistance = value; }
    void SetWildPitchInfo(engine::Vector3 pos, float lh, float lr, float power);
    void SetWildPitchInfo(float x, float y, float z, float lh, float lr, float power) {
        SetWildPitchInfo(engine::Vector3(x, y, z), lh, lr, power);
    }
    void SetOffenseControlType(MControlType value) { OffenseControlType = value; }
    void SetDefenseControlType(MControlType value) { DefenseControlType = value; }
    void SetLastBatterOrder(int value) { LastBatterOrder = value; }
    void SetLastScoreRunner(E_PLAYER_POSITION value) { LastScoreRunner = value; }

    // Steal types 0 to 2; any other type is ignored on write and reads false and 0.
    void SetIsSteal(StealType type, bool flag);
    void SetIsSteal(int type, bool flag) { SetIsSteal(static_cast<StealType>(type), flag); }
    bool GetIsSteal(StealType type) const;
    // A plain int is read as a steal type, not as a role: GetIsSteal(11) takes this overload and
    // gives false, while the same 11 as an E_PLAYER_POSITION asks for the runner on first.
    bool GetIsSteal(int type) const { return GetIsSteal(static_cast<StealType>(type)); }
    // The steal of the runner in the role: 11 first, 12 second, 13 third; false for other roles.
    bool GetIsSteal(E_PLAYER_POSITION runner) const;
    void SetStealDelayTime(StealType type, float time);
    void SetStealDelayTime(int type, float time) { SetStealDelayTime(static_cast<StealType>(type), time); }
    float GetStealDelayTime(StealType type) const;
    float GetStealDelayTime(int type) const { return GetStealDelayTime(static_cast<StealType>(type)); }
    void ResetStealInfo();
    bool IsStealState() const;
    // A home run whose first impact lies beyond BigHomeRunDistance.
    bool IsBigHomeRun() const;

    // The defaults agree with each other: the rectangle below starts at 0.42 and is 0.6 high, so
    // its middle is 0.42 + 0.3 = 0.72, the y used here. The two setters are independent, so code
    // that moves the zone has to set centre and rectangle together.
    engine::Vector3 strikeZoneCenter{0.0f, 0.72f, 0.0f};
    // The width of 0.55 starts at -0.275, so the zone runs from -0.275 to 0.275 around x = 0, and
    // its top is 0.42 + 0.6 = 1.02.
    engine::Rect strikeZoneSize{-0.275f, 0.42f, 0.55f, 0.6f};
    strikezoneArea strikezoneType = strikezoneArea::none;
    MControlType DefenseControlType = MControlType::None;
    MControlType OffenseControlType = MControlType::None;
    int stadiumTID = 0;
    bool isHomeDugOut1B = false;
    float pitchBallReachTime = 0.0f;
    batter_swing swingType = batter_swing::hit_normal;
    float hitTime = 0.0f;
    HitResult hitResult = HitResult::None;
    // Written together with the next field by SetHitBallCatchType; a direct write here would leave
    // the first decision at its former value.
    HITBALL_CATCH_TYPE hitBallCatchType = HITBALL_CATCH_TYPE::None;
    HITBALL_CATCH_TYPE hitBallCatchType_FirstDecision = HITBALL_CATCH_TYPE::None;
    E_PLAYER_POSITION hitCatchPlayer = E_PLAYER_POSITION::ePP_NONE;
    // Has no setter in this class and is assigned directly, as are HoldBase, RunnerHoldDelay and
    // BigHomeRunDistance below.
    bool IsInfieldFly = false;
    engine::Vector3 hitPos;
    float LHValue = 0.0f;
    float LRValue = 0.0f;
    float hitForce = 0.0f;
    float impactDistance = 0.0f;
    engine::Vector3 wildPitchStartPos;
    float wildPitchLHDegeree = 0.0f;
    float wildPitchLRDegeree = 0.0f;
    float wildPitchPower = 0.0f;
    int formationID = 0;
    bool StealOrHoldOrWildPitch = false;
    int inning = 0;
    InningType inningType = InningType::Top;
    int outCount = 0;
    int strikeCount = 0;
    int ballCount = 0;
    bool isBuntReady = false;
    bool isHit = false;
    bool isFoul = false;
    bool isHitByPitch = false;
    MBaseType HoldBase = MBaseType::None;
    float RunnerHoldDelay = 0.0f;
    float BigHomeRunDistance = 130.0f;
    // Holds one place for each steal type 0 to 2, as isSteal does. operator[] of std::array is not
    // required to check its index, so new code must test the result of StealIndex for -1 first.
    std::array<float, 3> StealDelayTime{};
    std::array<bool, 3> isSteal{};
    int LastBatterOrder = 0;
    E_PLAYER_POSITION LastScoreRunner = E_PLAYER_POSITION::ePP_NONE;

private:
    // The array index of a steal type, -1 outside the arrays.
    static int StealIndex(StealType type);
};

} // namespace Vark::Mechanism
