#pragma once
// Vark::Mechanism::DPlayer: the fielding state of one defender: role, hand and place from its
// actor, running speeds, the mishap chances and the per-play flags the fielding rules write.
#include "engine/core/Vector3.h"
#include "mechanism/E_PLAYER_POSITION.h"

#include <functional>
#include <limits>
#include <string>

namespace Vark::Mechanism {

class Actor;

class DPlayer {
public:
    void SetPlayer(Actor* owner) { actor = owner; }

    // The actor's role; none without an actor.
    E_PLAYER_POSITION DefenseRole() const;
    bool isLeftHand() const;
    // Roles 1 to 6.
    bool isInfielder() const;
    // The model's foot-step point with height 0; scenePosition without a model.
    engine::Vector3 FootStepPos() const;
    engine::Vector3 GetFootStepPos() const { return FootStepPos(); }

    // Safe-zone running speed after fTime seconds of running.
    float Safe_Speed_By_Time(float fTime) const;
    float Safe_Speed_By_Dist(float fDist) const;
    void RenewBestBackup(float fTime) { BestBackupTime = fTime < BestBackupTime ? fTime : BestBackupTime; }
    float GetBestBackupTime() const { return BestBackupTime; }
    void SetFumbled(bool bFlag) { Fumbled = bFlag; }
    void SetJuggled(bool bFlag) { Juggled = bFlag; }

    Actor* actor = nullptr;
    // The ball, or the player catching it, as the defence manager sees it.
    std::function<engine::Vector3()> ballOrCatcherPos;
    // Where the fielder stands while he has no model.
    engine::Vector3 scenePosition;
    // Errors made on the current play.
    int ErrorCount = 0;
    bool Fumbled = false;
    bool Juggled = false;
    float BestBackupTime = std::numeric_limits<float>::max();
    float Safe_Zone_Start_Speed = 1.0f;
    float Safe_Zone_Speed = 5.0f;
    float Full_Speed_Reach_Dist = 10.0f;
    // Percent chances.
    float Outfielder_Throw_OffTarget_Probability = 10.0f;
    float EasyCatch_Fumble_Probability = 100.0f;
    float Outfielder_Diving_Fail_Probability = 100.0f;
    float Throw_Juggle_Probability = 100.0f;
    float Throw_Wide_Probability = 13.0f;

    // Mound check: the exception flag also zeroes the offset.
    void SetMoundCheckException(bool bFlag) {
        MoundCheckException = bFlag;
        MoundCheckYModify = 0.0f;
    }
    void SetMoundCheckHeightModify(float fMod) { MoundCheckYModify = fMod; }
    // Type and start of the walk to the dugout, and of the rounding throw, from CurTime on.
    void SetupGoDugoutType(int type, float time) {
        goDugoutType = type;
        goDugoutTime = CurTime + time;
    }
    void SetupRoundingStartTime(float time, int roundingType) {
        RoundingType = roundingType;
        roundingStartTime = CurTime + time;
    }
    void AddActAnimation(float StartTime, const std::string& Trigger, const std::string& param1, int value1,
                         const std::string& param2, int value2);
    void ClearRotation(bool bStarted);
    void ReCalculateRotate();

    bool MoundCheckException = false;
    float MoundCheckYModify = 0.0f;
    int playKey = 0;
    float CurTime = 0.0f;
    int goDugoutType = 0;
    float goDugoutTime = 0.0f;
    float roundingStartTime = 0.0f;
    int RoundingType = 0;
};

} // namespace Vark::Mechanism
