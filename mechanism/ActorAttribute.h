#pragma once
// Vark::Mechanism::ActorAttribute: the 49 play values of one actor, written by the match engine
// from the card's stats as ratios in [0, 1] and read by running and fielding.
#include "engine/core/Enum.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace Vark::Mechanism {

ENGINE_ENUM(ActorAttributeType, (D_Position, 0), (C_Position, 1), (Safe_Zone_Speed, 2), (Safe_Zone_Start_Speed, 3),
            (Tough_Zone_Speed, 4), (Tough_Zone_Start_Speed, 5), (Dynamic_Zone_Speed, 6),
            (Dynamic_Zone_Start_Speed, 7), (Full_Speed_Reach_Dist, 8), (Tough_Zone_Chance, 9),
            (Dynamic_Zone_Chance, 10), (Linedrive_Chance, 11), (Fence_Play_Delay, 12), (Base_Throw_Speed_KPH, 13),
            (Base_Throw_Speed, 14), (Throw_Speed_Deviation, 15), (Throw_Front_Speed_Rate, 16),
            (Throw_Back_Speed_Rate, 17), (Throw_ForeHand_Speed_Rate, 18), (Throw_BackHand_Speed_Rate, 19),
            (Throw_TwoStep_Motion_Probability, 20), (Throw_CancelDelay_Probability, 21),
            (Outfielder_Throw_OffTarget_Prob, 22), (Catcher_Block_Probability, 23), (Catcher_Steal_Throw_Delay, 24),
            (EasyCatch_Fumble_Probability, 25), (Throw_Juggle_Probability, 26), (Throw_Wide_Probability, 27),
            (Outfielder_Diving_Fail_Prob, 28), (R_Default_Speed, 29), (R_Default_LeadDistance, 30),
            (R_Default_SlidingJudge, 31), (R_Default_StealBase_SlidingJudge, 32), (R_AddRun_Spurt, 33),
            (R_AddRun_Normal, 34), (R_AddRun_Giveup, 35), (R_AddTime_Groundball, 36), (R_AddTime_Flyball, 37),
            (R_AddDist_Halfway, 38), (R_AddDist_Lead, 39), (R_AddRatio_CurvedMove, 40), (R_AddStat_RunSense, 41),
            (R_AddStat_Steal_Judge_Delay, 42), (R_AddStat_Steal_Return_Protage, 43),
            (R_AddStat_Steal_ReverseReturn_Delay, 44), (R_AddStat_Steal_Return_Delay, 45),
            (R_AddStat_Steal_Accel_Length, 46), (R_AddStat_Steal_DelayTime, 47), (B_ChaseAccelRate, 48), (Max, 49))

class ActorAttribute {
public:
    ActorAttribute() = default;
    // A copy holds the same values under a version of its own.
    ActorAttribute(const ActorAttribute& other)
        : IsDefenseRefresh(other.IsDefenseRefresh), attributeValue(other.attributeValue) {}
    ActorAttribute& operator=(const ActorAttribute& other) {
        attributeValue = other.attributeValue;
        IsDefenseRefresh = other.IsDefenseRefresh;
        version_ = NextVersion();
        return *this;
    }

    // Stores the value of the type for the ratio (CalcAttributeStat); Base_Throw_Speed_KPH also
    // stores Base_Throw_Speed. A type outside 0..48 is ignored. The match engine writes D_Position
    // and C_Position first, and Safe_Zone_Speed and Safe_Zone_Start_Speed before the other speeds.
    void SetAttrib(ActorAttributeType type, float ratio);
    // Stores the value unchanged (D_Position, C_Position).
    void SetPositionStat(ActorAttributeType type, float value);
    // 0 for a type outside 0..48.
    float GetAttrib(ActorAttributeType type) const;
    void SetIsDefenseRefresh(bool refresh) { IsDefenseRefresh = refresh; }

    // The value of a type for a stat ratio in [0, 1], from the default and add tables of the
    // defenders, runners and batters; Base_Throw_Speed is Base_Throw_Speed_KPH in m/s.
    float CalcAttributeStat(ActorAttributeType type, float ratio) const;
    // A defence value between its default row d plus its add rows lo (ratio 0) and hi (ratio 1),
    // with the aptitude penalty of D_Position.
    float CalcDefenderStat(float ratio, int defaultData, int minAddData, int maxAddData) const;
    // The Catcher_Steal_Throw_Delay rule alone.
    float CalcCatcherDelay(float ratio) const;

    const std::array<float, 49>& values() const { return attributeValue; }
    // Changes with every write to the values and differs between any two tables, so an
    // unchanged version means unchanged values.
    uint64_t version() const { return version_; }
    // The values for a direct write of many at once; the version moves on.
    float* WriteValues() {
        version_ = NextVersion();
        return attributeValue.data();
    }

    bool IsDefenseRefresh = false;

private:
    static uint64_t NextVersion() {
        static std::atomic<uint64_t> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }

    std::array<float, 49> attributeValue{};
    uint64_t version_ = NextVersion();
};

} // namespace Vark::Mechanism
