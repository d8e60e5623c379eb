#pragma once
// Vark::Mechanism::InfoContainer: the shared play state of the running match, read by the match
// engine, the fielders and the runners. The match's live state mirrors the count, the inning and
// the pitch, contact and wild-pitch values into it; the swing and steal values live only here.
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "mechanism/batter_swing.h"
#include "mechanism/strikezoneArea.h"

#include <array>

namespace Vark::Mechanism {

class InfoContainer {
public:
    void SetStrikeZoneCenter(engine::Vector3 center) { strikeZoneCenter = center; }
    engine::Vector3 StrikeZoneCenter() const { return strikeZoneCenter; }
    // x-min, y-min, width and height in the plate plane.
    void SetStrikeZoneSize(engine::Rect size) { strikeZoneSize = size; }
    engine::Rect StrikeZoneSize() const { return strikeZoneSize; }

    void SetOutCount(int value) { outCount = value; }
    void SetStrikeCount(int value) { strikeCount = value; }
    void SetBallCount(int value) { ballCount = value; }
    // inningType: 0 top, 1 bottom.
    void SetInning(int value) { inning = value; }
    void SetInningType(int value) { inningType = value; }
    void SetPitchBallReachTime(float value) { pitchBallReachTime = value; }
    void SetHit(bool value) { isHit = value; }
    void SetHitInfo(float x, float y, float z, float lh, float lr, float force) {
        hitPos = engine::Vector3(x, y, z);
        hitLH = lh;
        hitLR = lr;
        hitForce = force;
    }
    void SetHitDistance(float value) { impactDistance = value; }
    void SetWildPitchInfo(float x, float y, float z, float lh, float lr, float power) {
        wildPitchPos = engine::Vector3(x, y, z);
        wildPitchLH = lh;
        wildPitchLR = lr;
        wildPitchPower = power;
    }
    void SetFoul(bool value) { isFoul = value; }
    void SetHitByPitch(bool value) { isHitByPitch = value; }
    void SetBuntReady(bool value) { isBuntReady = value; }
    void SetSwingType(batter_swing value) { swingType = value; }
    void SetStrikezoneType(strikezoneArea value) { strikezoneType = value; }
    // A Match::HitResult number.
    void SetHitResult(int value) { hitResult = value; }
    void SetStadiumTID(int value) { stadiumTID = value; }
    void SetHomeDugOut1B(bool value) { homeDugOut1B = value; }
    void SetFormationID(int value) { formationID = value; }

    // Steal types 0 to 2 (first to second, second to third, third to home); others are ignored
    // and read false and 0.
    void SetIsSteal(int type, bool value) {
        if (IsStealType(type)) steal[static_cast<size_t>(type)] = value;
    }
    void SetStealDelayTime(int type, float value) {
        if (IsStealType(type)) stealDelayTime[static_cast<size_t>(type)] = value;
    }
    bool GetIsSteal(int type) const { return IsStealType(type) && steal[static_cast<size_t>(type)]; }
    float GetStealDelayTime(int type) const { return IsStealType(type) ? stealDelayTime[static_cast<size_t>(type)] : 0.0f; }
    bool IsStealState() const { return steal[0] || steal[1] || steal[2]; }
    void ResetStealInfo() {
        steal = {};
        stealDelayTime = {};
    }

    int outCount = 0;
    int strikeCount = 0;
    int ballCount = 0;
    int inning = 0;
    int inningType = 0;
    float pitchBallReachTime = 0.0f;
    bool isHit = false;
    engine::Vector3 hitPos;
    float hitLH = 0.0f;
    float hitLR = 0.0f;
    float hitForce = 0.0f;
    float impactDistance = 0.0f;
    engine::Vector3 wildPitchPos;
    float wildPitchLH = 0.0f;
    float wildPitchLR = 0.0f;
    float wildPitchPower = 0.0f;
    bool isFoul = false;
    bool isHitByPitch = false;
    bool isBuntReady = false;
    batter_swing swingType = batter_swing::none;
    strikezoneArea strikezoneType = strikezoneArea::none;
    int hitResult = 0;
    int stadiumTID = 0;
    bool homeDugOut1B = false;
    int formationID = 0;

private:
    static bool IsStealType(int type) { return type >= 0 && type < 3; }

    engine::Vector3 strikeZoneCenter;
    engine::Rect strikeZoneSize;
    std::array<bool, 3> steal{};
    std::array<float, 3> stealDelayTime{};
};

} // namespace Vark::Mechanism
