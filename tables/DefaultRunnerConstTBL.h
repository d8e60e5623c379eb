#pragma once
// DefaultRunnerConstTBL: the runners' base values (speeds, start delays, check times, lead, steal
// timing), exactly 23 floats read from the file "DefaultRunner", one per line. Another number of
// lines loads nothing. A lookup past the values held logs "[TBL] {0} : type({1}) find failed!" and
// answers 0.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FloatListTable.h"
#include "tables/TypedFloatList.h"

// clang-format off
ENGINE_ENUM(DefaultRunnerConstType,
    (BaseSpeedMPS_MAX, 0),
    (BaseSpeedMPS_MIN, 1),
    (BaseStartDelay_Spurt, 2),
    (BaseStartDelay_Normal, 3),
    (BaseStartDelay_GiveUp, 4),
    (BaseAdvCheckTime, 5),
    (BaseReturnCheckTime, 6),
    (BaseAdvCheckTimeGroundBall, 7),
    (BaseAdvCheckDistanceFlyBall, 8),
    (BaseLeadOffDistance, 9),
    (ReturnInputLength, 10),
    (Advance_Input_Length, 11),
    (Steel_Success_Protage, 12),
    (BaseRun_SlidingJudge_MAX, 13),
    (BaseRun_SlidingJudge_MIN, 14),
    (Steal_Judgement_Delay, 15),
    (Steal_Return_Delay, 16),
    (Steal_ReverseReturn_Protage, 17),
    (Steal_ReverseReturn_Delay, 18),
    (StealBase_SlidingJudge_MAX, 19),
    (StealBase_SlidingJudge_MIN, 20),
    (Steal_Acceleration_Length, 21),
    (Steal_DelayTime, 22),
    (total, 23))
// clang-format on

class DefaultRunnerConstTBL : public Singleton<DefaultRunnerConstTBL>, public FloatListTable {
    friend class Singleton<DefaultRunnerConstTBL>;

public:
    static float GetData(DefaultRunnerConstType type) {
        return FindType(Inst(), type);
    }
    static float GetData(int type) { return GetData(static_cast<DefaultRunnerConstType>(type)); }

private:
    DefaultRunnerConstTBL()
        : FloatListTable("DefaultRunner", "DefaultRunner", static_cast<int>(DefaultRunnerConstType::total)) {}
};
