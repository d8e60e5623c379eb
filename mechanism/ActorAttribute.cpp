/*
 * Turns stat ratios into an actor's play values by interpolating between rows of the default and
 * add tables. SetAttrib stores what CalcAttributeStat returns, and that switch sends each type to
 * the defender, runner, catcher or batter rule. Some rules read values stored earlier: D_Position
 * picks the aptitude branch, and the safe-zone speeds act as floors for the tough and dynamic
 * ones. The order of writes therefore changes the results, and a later change of D_Position does
 * not recompute what is already stored.
 */
#include "mechanism/ActorAttribute.h"

#include "engine/core/Math.h"
#include "tables/AddBatterTBL.h"
#include "tables/AddDefenderTBL.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/DefaultBatterTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultRunnerConstTBL.h"

#include <algorithm>

namespace Vark::Mechanism {

using engine::Math;
using Type = ActorAttributeType;

namespace {

// Gives -1 for Max as well as for values outside the enum, so callers must test the sign before
// indexing the array.
int Index(ActorAttributeType type) {
    int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(ActorAttributeType::Max) ? index : -1;
}

// The argument is a row of that one table: row 1 of DD and row 1 of AD are unrelated values.
float DD(int k) { return DefaultDefenderTBL::GetData(k); }
float AD(int k) { return AddDefenderTBL::GetData(k); }
float DR(int k) { return DefaultRunnerConstTBL::GetData(k); }
float AR(int k) { return AddRunnerConstTBL::GetData(k); }

// a / b; a factor missing from the tables (0) divides nothing.
float Over(float a, float b) { return b != 0.0f ? a / b : a; }

// A runner value from its _MIN row (ratio 0) to its _MAX row (ratio 1).
float Runner(int minRow, int maxRow, float ratio) { return Math::Lerp(DR(minRow), DR(maxRow), ratio); }
// Interpolates add rows alone. No default row is mixed in, so the result is only the bonus that
// the R_Add types store.
float RunnerAdd(int minRow, int maxRow, float ratio) { return Math::Lerp(AR(minRow), AR(maxRow), ratio); }

} // namespace

void ActorAttribute::SetAttrib(ActorAttributeType type, float ratio) {
    int index = Index(type);
    if (index < 0) return;
    version_ = NextVersion();
    attributeValue[static_cast<size_t>(index)] = CalcAttributeStat(type, ratio);
    // The m/s value is derived from the km/h slot just written, so this must follow the store
    // above. Its rule ignores the ratio, hence the 0. A stored 126 km/h gives 126 * 1000 / 3600 =
    // 35 m/s.
    if (type == Type::Base_Throw_Speed_KPH)
        attributeValue[static_cast<size_t>(Type::Base_Throw_Speed)] = CalcAttributeStat(Type::Base_Throw_Speed, 0.0f);
}

// The way to store the two aptitudes: CalcAttributeStat returns 0 for them, so sending D_Position
// through SetAttrib would put later defence values on the no-aptitude branch.
void ActorAttribute::SetPositionStat(ActorAttributeType type, float value) {
    int index = Index(type);
    if (index < 0) return;
    version_ = NextVersion();
    attributeValue[static_cast<size_t>(index)] = value;
}

float ActorAttribute::GetAttrib(ActorAttributeType type) const {
    int index = Index(type);
    return index < 0 ? 0.0f : attributeValue[static_cast<size_t>(index)];
}

// Here d is both the default row and the key that selects the aptitude rule, so changing a row
// number in the switch below also changes the rule. With base 5, add rows -1 and 3 and ratio 0.5,
// low is 4 and result is Lerp(4, 8, 0.5) = 6 before any aptitude factor.
float ActorAttribute::CalcDefenderStat(float ratio, int d, int lo, int hi) const {
    // Row 37 is passed by the catcher block rule to get no default: the base is 0, no aptitude
    // rule matches it, and the add rows come back interpolated but otherwise unchanged.
    const float base = d <= 36 ? DD(d) : 0.0f;
    const float low = base + AD(lo);
    const float result = Math::Lerp(low, base + AD(hi), ratio);
    const float p = GetAttrib(Type::D_Position);
    if (p <= 0.0f) {
        // No aptitude for the position.
        if (d == 1 || d == 2 || d == 25) return 0.0f;
        // Speeds start from low, not result, so without aptitude the ratio gains nothing. The
        // safe-zone floor is not applied on this branch either.
        if (d >= 3 && d <= 8) return low * DD(30);
        // A distance is divided where a speed is multiplied: a factor of 0.5 halves the speed and
        // doubles the distance needed to reach it.
        if (d == 9) return Over(low, DD(30));
        // A fixed row replaces the computed value here, as it does for 16, 17, 27 and 29, so
        // neither ratio nor add rows count.
        if (d == 26) return DD(31);
        if (d == 11) return Over(result, DD(22));
        if (d >= 12 && d <= 15) return result * DD(22);
        if (d == 16) return DD(32);
        if (d == 17) return DD(34);
        if (d == 27) return DD(33);
        if (d == 29) return DD(35);
        return result;
    }
    // An aptitude just above 0 starts near rows 20 and 22, and 1 reaches rows 19 and 21. Row 30
    // belongs to the no-aptitude branch alone.
    const float swift = Math::Lerp(DD(20), DD(19), p);
    const float balance = Math::Lerp(DD(22), DD(21), p);
    if ((d >= 1 && d <= 4) || d == 25) return result * swift;
    // Keeps the tough and dynamic speeds from falling below the stored safe speed: 6 * 0.9 = 5.4
    // against a stored 5.8 gives 5.8. The floor is whatever the slot holds now, so the safe speeds
    // have to be written first.
    if (d == 5 || d == 7) return std::max(result * swift, GetAttrib(Type::Safe_Zone_Speed));
    if (d == 6 || d == 8) return std::max(result * swift, GetAttrib(Type::Safe_Zone_Start_Speed));
    if (d == 9 || d == 26) return Over(result, swift);
    if (d == 11 || d == 16 || d == 17 || d == 27 || d == 29) return Over(result, balance);
    if (d >= 12 && d <= 15) return result * balance;
    return result;
}

// A step, not a ramp: any ratio above 0 removes the delay entirely.
float ActorAttribute::CalcCatcherDelay(float ratio) const { return ratio <= 0.0f ? DD(36) : 0.0f; }

float ActorAttribute::CalcAttributeStat(ActorAttributeType type, float ratio) const {
    switch (type) {
    case Type::D_Position:
    case Type::C_Position: return 0.0f;
    // Arguments are default row, add row at ratio 0, add row at ratio 1. The higher add row number
    // is the low end, as in the runner cases.
    case Type::Safe_Zone_Speed: return CalcDefenderStat(ratio, 3, 7, 6);
    case Type::Safe_Zone_Start_Speed: return CalcDefenderStat(ratio, 4, 13, 12);
    case Type::Tough_Zone_Speed: return CalcDefenderStat(ratio, 5, 9, 8);
    case Type::Tough_Zone_Start_Speed: return CalcDefenderStat(ratio, 6, 15, 14);
    case Type::Dynamic_Zone_Speed: return CalcDefenderStat(ratio, 7, 11, 10);
    case Type::Dynamic_Zone_Start_Speed: return CalcDefenderStat(ratio, 8, 17, 16);
    case Type::Full_Speed_Reach_Dist: return CalcDefenderStat(ratio, 9, 19, 18);
    case Type::Tough_Zone_Chance: return CalcDefenderStat(ratio, 1, 3, 2);
    case Type::Dynamic_Zone_Chance: return CalcDefenderStat(ratio, 2, 5, 4);
    case Type::Linedrive_Chance: return CalcDefenderStat(ratio, 25, 45, 44);
    case Type::Fence_Play_Delay: return CalcDefenderStat(ratio, 24, 43, 42);
    case Type::Base_Throw_Speed_KPH: return CalcDefenderStat(ratio, 10, 21, 20);
    case Type::Base_Throw_Speed: return GetAttrib(Type::Base_Throw_Speed_KPH) * 1000.0f / 3600.0f;
    case Type::Throw_Speed_Deviation: return CalcDefenderStat(ratio, 11, 23, 22);
    case Type::Throw_Front_Speed_Rate: return CalcDefenderStat(ratio, 12, 25, 24);
    case Type::Throw_Back_Speed_Rate: return CalcDefenderStat(ratio, 13, 27, 26);
    case Type::Throw_ForeHand_Speed_Rate: return CalcDefenderStat(ratio, 14, 29, 28);
    case Type::Throw_BackHand_Speed_Rate: return CalcDefenderStat(ratio, 15, 31, 30);
    case Type::Throw_TwoStep_Motion_Probability: return CalcDefenderStat(ratio, 16, 33, 32);
    case Type::Throw_CancelDelay_Probability: return CalcDefenderStat(ratio, 18, 37, 36);
    case Type::Outfielder_Throw_OffTarget_Prob: return CalcDefenderStat(ratio, 29, 53, 52);
    case Type::Catcher_Block_Probability:
        // Sums the default row, a bonus from the stat ratio and a bonus that uses the stored
        // C_Position as its ratio, so C_Position must be set before this type.
        return DD(23) + CalcDefenderStat(ratio, 37, 39, 38) +
               CalcDefenderStat(GetAttrib(Type::C_Position), 37, 41, 40);
    case Type::Catcher_Steal_Throw_Delay: return CalcCatcherDelay(ratio);
    case Type::EasyCatch_Fumble_Probability: return CalcDefenderStat(ratio, 26, 47, 46);
    case Type::Throw_Juggle_Probability: return CalcDefenderStat(ratio, 27, 49, 48);
    case Type::Throw_Wide_Probability: return CalcDefenderStat(ratio, 17, 35, 34);
    case Type::Outfielder_Diving_Fail_Prob: return CalcDefenderStat(ratio, 28, 51, 50);
    case Type::R_Default_Speed: return Runner(1, 0, ratio);
    case Type::R_Default_LeadDistance: return 0.0f;
    case Type::R_Default_SlidingJudge: return Runner(14, 13, ratio);
    case Type::R_Default_StealBase_SlidingJudge: return Runner(20, 19, ratio);
    case Type::R_AddRun_Spurt: return RunnerAdd(1, 0, ratio);
    case Type::R_AddRun_Normal: return RunnerAdd(3, 2, ratio);
    case Type::R_AddRun_Giveup: return RunnerAdd(5, 4, ratio);
    case Type::R_AddTime_Groundball: return RunnerAdd(10, 9, ratio);
    case Type::R_AddTime_Flyball: return RunnerAdd(12, 11, ratio);
    case Type::R_AddDist_Halfway: return RunnerAdd(14, 13, ratio);
    case Type::R_AddDist_Lead: return RunnerAdd(20, 19, ratio);
    case Type::R_AddRatio_CurvedMove: return RunnerAdd(16, 15, ratio);
    case Type::R_AddStat_RunSense: return RunnerAdd(18, 17, ratio);
    case Type::R_AddStat_Steal_Judge_Delay: return RunnerAdd(22, 21, ratio);
    case Type::R_AddStat_Steal_Return_Protage: return RunnerAdd(24, 23, ratio);
    case Type::R_AddStat_Steal_ReverseReturn_Delay: return RunnerAdd(26, 25, ratio);
    case Type::R_AddStat_Steal_Return_Delay: return RunnerAdd(28, 27, ratio);
    case Type::R_AddStat_Steal_Accel_Length: return RunnerAdd(30, 29, ratio);
    case Type::R_AddStat_Steal_DelayTime: return RunnerAdd(32, 31, ratio);
    case Type::B_ChaseAccelRate:
        return DefaultBatterTBL::GetData(59) + Math::Lerp(AddBatterTBL::GetData(47), AddBatterTBL::GetData(46), ratio);
    // Reached by direct calls with Max or an unknown value; SetAttrib has already turned those
    // away.
    default: return 0.0f;
    }
}

} // namespace Vark::Mechanism
