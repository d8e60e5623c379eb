#pragma once
// AddRunnerConstTBL: the runners' stat-dependent add-on ranges (_MAX/_MIN pairs interpolated by a
// runner's stat), exactly 33 floats read from the file "AddRunner", one per line. Another number
// of lines loads nothing. A lookup past the values held logs "[TBL] {0} : type({1}) find failed!"
// and answers 0.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FloatListTable.h"
#include "tables/TypedFloatList.h"

// clang-format off
ENGINE_ENUM(AddRunnerConstType,
    (ADD_BaseRunMPS_Spurt_MAX, 0),
    (ADD_BaseRunMPS_Spurt_MIN, 1),
    (ADD_BaseRunMPS_Normal_MAX, 2),
    (ADD_BaseRunMPS_Normal_MIN, 3),
    (ADD_BaseRunMPS_GiveUp_MAX, 4),
    (ADD_BaseRunMPS_GiveUp_MIN, 5),
    (ADD_BaseRun_Ratio_Adv1, 6),
    (ADD_BaseRun_Ratio_Adv2, 7),
    (ADD_BaseRun_Ratio_Adv3, 8),
    (ADD_AdvCheckTimeGroundBall_MAX, 9),
    (ADD_AdvCheckTimeGroundBall_MIN, 10),
    (ADD_AdvCheckTimeFlyBall_MAX, 11),
    (ADD_AdvCheckTimeFlyBall_MIN, 12),
    (ADD_HalfwayDistance_MAX, 13),
    (ADD_HalfwayDistance_MIN, 14),
    (ADD_BaseRun_CurvedRatio_MAX, 15),
    (ADD_BaseRun_CurvedRatio_MIN, 16),
    (ADD_BaseRunSense_MAX, 17),
    (ADD_BaseRunSense_MIN, 18),
    (ADD_LeadOffDistance_MAX, 19),
    (ADD_LeadOffDistance_MIN, 20),
    (ADD_Steal_Judgement_Delay_MAX, 21),
    (ADD_Steal_Judgement_Delay_MIN, 22),
    (ADD_Steal_Return_Protage_MAX, 23),
    (ADD_Steal_Return_Protage_MIN, 24),
    (ADD_Steal_ReverseReturn_Delay_MAX, 25),
    (ADD_Steal_ReverseReturn_Delay_MIN, 26),
    (ADD_Steal_Return_Delay_MAX, 27),
    (ADD_Steal_Return_Delay_MIN, 28),
    (ADD_Steal_Acceleration_Length_MAX, 29),
    (ADD_Steal_Acceleration_Length_MIN, 30),
    (ADD_Steal_DelayTime_MAX, 31),
    (ADD_Steal_DelayTime_MIN, 32),
    (total, 33))
// clang-format on

class AddRunnerConstTBL : public Singleton<AddRunnerConstTBL>, public FloatListTable {
    friend class Singleton<AddRunnerConstTBL>;

public:
    static float GetData(AddRunnerConstType type) {
        return FindType(Inst(), type);
    }
    static float GetData(int type) { return GetData(static_cast<AddRunnerConstType>(type)); }

private:
    AddRunnerConstTBL() : FloatListTable("AddRunner", "AddRunner", static_cast<int>(AddRunnerConstType::total)) {}
};
