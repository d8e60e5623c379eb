#pragma once
// Vark::Mechanism::RunnerAIMotion: the animator side of one runner or the batter: run steps,
// arrival motions and the distance before the base at which they start, leads, runner events,
// hit steps and swings, box clearing and the halfway look.
#include "engine/core/Vector3.h"
#include "mechanism/running/Batter_ClearBox.h"
#include "mechanism/running/HomeIn_Ceremony.h"
#include "mechanism/running/RunCastType.h"
#include "mechanism/running/batter_hitstep.h"
#include "mechanism/running/runner_event.h"
#include "mechanism/running/runner_reach.h"
#include "mechanism/running/runner_ref.h"
#include "mechanism/running/runner_runstep.h"
#include "mechanism/types/batter_swing.h"
#include "mechanism/types/strikezoneArea.h"

#include <string>

namespace Vark::Mechanism {

class RunnerAIMotion : public runner_ref {
public:
    explicit RunnerAIMotion(RunnerAI* run) : runner_ref(run) {}

    void Reset();
    // Stores the motion as nEndType and its start distance; with isForce plays it at once
    // (the distance kept only with isIncludeDist).
    void SetReachMotion(runner_reach type, bool isForce, bool isIncludeDist);
    void PlayReachMotion(bool applyEndMotion);
    void SetRunEndMotion(runner_reach reach, bool forcePlay);
    void SetRunStepMotion(runner_runstep runstep, bool forcePlay);
    void SetReachMotion_Distance(bool isDefault);
    runner_reach SetReachMotion_HR_BB();
    runner_reach SetReachMotion_Default();
    runner_reach SetReachMotion_Common();
    void SetReachMotion_ThrowBase();
    void SetReachmotion_BaseReach();
    // The celebration at home the spare time allows, and the distance before the plate at which
    // it starts.
    HomeIn_Ceremony SetHomeInDetail(float& motionActDist);
    void OnBatterHitStepMotion(batter_hitstep hitstep);
    void SetHitStepParameter(bool ready, bool hit, bool swing);
    void GetHitSwingMotion(bool isBunt, engine::Vector3 hitPos, batter_swing& swingType, strikezoneArea& zoneType);
    strikezoneArea GetHitBlendXYIndex(float blendX, float blendY, bool bLeft) const;
    batter_swing GetHitSwingType(RunnerAI* runner, strikezoneArea index, bool isBunt);
    batter_swing GetHutSwingType(bool isBunt) const;
    void SetRunBlend(float accel, float direction);
    void SetRunCastType(RunCastType castType, bool isAdvance);
    void SetRunEventAction(runner_event action, int value);
    void SetLeadAction(int typeNum);
    void SetClearBatterBoxMotion(Batter_ClearBox clearType);
    void SetHalfWayLookBlend();

    float reachmotionDist = 0.0f;
    bool onEndMotion = false;

private:
    void SetInt(const std::string& name, int value) const;
    void SetBool(const std::string& name, bool value) const;
    void SetFloat(const std::string& name, float value) const;
    int GetInt(const std::string& name) const;
    // Clears every trigger of the figure, then sets this one.
    void Fire(const std::string& name) const;
};

} // namespace Vark::Mechanism
