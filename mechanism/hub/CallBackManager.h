#pragma once
// Vark::Mechanism::CallBackManager: the way back from the play mechanics to the match: judgement
// reports, camera requests, bat-hand switches, fielding sounds and the play-sync sends. Each
// forward goes to the installed interface object, or does nothing when none is installed. The
// manager does not own the installed objects.
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "mechanism/fielding/DThrowRoundingInfo.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/running/OChangeToBaseInfo.h"
#include "mechanism/types/AI_REPORT.h"
#include "mechanism/types/BASE_TAG_TYPE.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "mechanism/types/MCameraType.h"

namespace Vark::Mechanism {

class DFieldFormationBehaviour;
class DRunToBaseInfo;
class DTagInfo;
class DThrowCatchInfo;
class DThrowInfo;

class CallBackManager {
public:
    // Judgements, cameras and the bat; the match's action object implements it.
    class Action {
    public:
        virtual ~Action() = default;
        virtual void OnJudgeReport(AI_REPORT, E_PLAYER_POSITION, MBaseType) {}
        virtual void OnSetCamTarget(engine::Ref<engine::Object>) {}
        virtual void OnActiveCamera(MCameraType) {}
        virtual void SetupThrowToInfieldCam(float) {}
        virtual void Bat_To_OtherHand() {}
        virtual void Bat_To_MainHand() {}
    };

    // The play-sync sends of the controlling client; the match protocol implements it.
    class Sender {
    public:
        virtual ~Sender() = default;
        virtual void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(OChangeToBaseInfo) {}
        virtual void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(DRunToBaseInfo&) {}
        virtual void OnSend_N_MATCH_DEFENDER_THROW(DThrowInfo&, DThrowCatchInfo&) {}
        virtual void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(DThrowRoundingInfo) {}
        virtual void OnSend_N_MATCH_TAG(DTagInfo&, BASE_TAG_TYPE) {}
        virtual void OnSend_N_MATCH_FORMATION_BEHAV(DFieldFormationBehaviour&) {}
    };

    // Commentary and effect sounds of the fielding side.
    class SoundPlayAction {
    public:
        ENGINE_ENUM_IN_CLASS(Mechanism_Commentary, int, (None, 0), (Error, 1), (Hold, 2), (Throw, 3), (HitCatch, 4),
                             (NiceCatch, 5), (Hit, 6))
        ENGINE_ENUM_IN_CLASS(Mechanism_Effect_Sound, int, (None, 0), (DefenseCatch, 1), (CatchMiss, 2),
                             (DefenseThrow, 3), (RunnerSliding, 4), (DefenderSliding, 5))

        virtual ~SoundPlayAction() = default;
        virtual void PlayCommentary(Mechanism_Commentary) {}
        virtual void PlayEffectSound(Mechanism_Effect_Sound) {}
    };

    // Null removes the installed object.
    void SetAction(Action* value) { action = value; }
    void SetSoundPlayAction(SoundPlayAction* value) { soundPlayAction = value; }
    void SetSender(Sender* value) { sender = value; }
    Action* GetAction() const { return action; }
    SoundPlayAction* GetSoundPlayAction() const { return soundPlayAction; }
    Sender* GetSender() const { return sender; }

    // Drops every report but a fly catch while both sides are replaying a recorded play.
    void OnJudgeReport(AI_REPORT report, E_PLAYER_POSITION position, MBaseType targetBase);
    void OnSetCamTarget(engine::Ref<engine::Object> target);
    void OnActiveCamera(MCameraType type);
    void SetupThrowToInfieldCam(float time);
    void Bat_To_OtherHand();
    void Bat_To_MainHand();
    void PlayCommentary(SoundPlayAction::Mechanism_Commentary type);
    void PlayEffectSound(SoundPlayAction::Mechanism_Effect_Sound type);
    void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(const OChangeToBaseInfo& Info);
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(DRunToBaseInfo& Info);
    void OnSend_N_MATCH_DEFENDER_THROW(DThrowInfo& Info, DThrowCatchInfo& catchInfo);
    void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const DThrowRoundingInfo& Info);
    void OnSend_N_MATCH_TAG(DTagInfo& Info, BASE_TAG_TYPE tagType);
    void OnSend_N_MATCH_FORMATION_BEHAV(DFieldFormationBehaviour& behav);

private:
    // The listeners registered from outside; not owned.
    Action* action = nullptr;
    SoundPlayAction* soundPlayAction = nullptr;
    Sender* sender = nullptr;
};

} // namespace Vark::Mechanism
