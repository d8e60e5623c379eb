/*
 * Three fixed-size float tables share one template, and each enum's Max entry sets its table's
 * length. Values start at zero, so a stat that was not set reads as 0.
 */
#pragma once
// The stat snapshots one simulated plate appearance rolls against: the batter's, the pitcher's
// and the fielding side's averages.
#include "engine/core/Enum.h"

#include <array>
#include <cstddef>

ENGINE_ENUM(SimStat_B, (B_Contact, 0), (B_Power, 1), (B_Running, 2), (Max, 3))
ENGINE_ENUM(SimStat_P, (P_Control, 0), (P_Stuff, 1), (P_Movement, 2), (P_Physical, 3), (P_Mental, 4), (P_Speed, 5),
            (Max, 6))
ENGINE_ENUM(SimStat_D, (outF_Defense, 0), (inF_Throw, 1), (outF_Throw, 2), (inF_Defense_5, 3), (Max, 4))

namespace Vark::Orv3 {

template <typename Type, std::size_t Count>
class SimulatorStat {
public:
    float GetStat(Type type) const { return stat[Index(type)]; }
    // The offset is a multiplier, not an addend: a stat of 80 with offset 1.5 gives 120.
    float CalcStat(Type type, float offset) const { return GetStat(type) * offset; }
    void SetStat(Type type, float value) { stat[Index(type)] = value; }

    std::array<float, Count> stat{};

private:
    // The modulo keeps the index inside the array; for SimStat_B, Max is 3 and wraps to 0, the
    // B_Contact slot.
    static std::size_t Index(Type type) { return static_cast<std::size_t>(type) % Count; }
};

class SimulatorStat_B : public SimulatorStat<SimStat_B, static_cast<std::size_t>(SimStat_B::Max)> {};

class SimulatorStat_P : public SimulatorStat<SimStat_P, static_cast<std::size_t>(SimStat_P::Max)> {
public:
    int pitchTID = 0;
};

class SimulatorStat_D : public SimulatorStat<SimStat_D, static_cast<std::size_t>(SimStat_D::Max)> {};

} // namespace Vark::Orv3
