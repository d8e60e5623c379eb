/*
 * Gives the auto-play simulator its tuning numbers by enum value or by plain index. The values
 * come in pairs, MIN on the even cell and MAX on the odd one right after it, so the pair that
 * starts at n is read with n and n + 1. The enum numbers are the cell positions in the file, which
 * means that reordering them without reordering the file would silently hand out the wrong
 * numbers. _MAX is no cell: it sets the size of the table.
 */
#pragma once
// AISimulationDataTBL: the MIN/MAX pairs of the auto-play simulator, interpolated by a stat gap,
// file "AutoPlayManager": the first line, cell n for AISimulationDataType n.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FixedVectorTable.h"

// clang-format off
ENGINE_ENUM(AISimulationDataType,
    (APM_DEFAULT_VALUE_MIN, 0),
    (APM_DEFAULT_VALUE_MAX, 1),
    (APM_OUT_PER_MIN, 2),
    (APM_OUT_PER_MAX, 3),
    (APM_OUT_K_PER_MIN, 4),
    (APM_OUT_K_PER_MAX, 5),
    (APM_OUT_I_PER_MIN, 6),
    (APM_OUT_I_PER_MAX, 7),
    (APM_OUT_InD_PER_MIN, 8),
    (APM_OUT_InD_PER_MAX, 9),
    (APM_OUT_I_RUN_TRY_PER_MIN, 10),
    (APM_OUT_I_RUN_TRY_PER_MAX, 11),
    (APM_OUT_I_RUN_SUC_PER_MIN, 12),
    (APM_OUT_I_RUN_SUC_PER_MAX, 13),
    (APM_OUT_O_RUN_TRY_PER_MIN, 14),
    (APM_OUT_O_RUN_TRY_PER_MAX, 15),
    (APM_OUT_O_RUN_SUC_PER_MIN, 16),
    (APM_OUT_O_RUN_SUC_PER_MAX, 17),
    (APM_OUT_O_HOME_TRY_PER_MIN, 18),
    (APM_OUT_O_HOME_TRY_PER_MAX, 19),
    (APM_OUT_O_HOME_SUC_PER_MIN, 20),
    (APM_OUT_O_HOME_SUC_PER_MAX, 21),
    (APM_BB_PER_MIN, 22),
    (APM_BB_PER_MAX, 23),
    (APM_HB_PER_MIN, 24),
    (APM_HB_PER_MAX, 25),
    (APM_HIT_HR_PER_MIN, 26),
    (APM_HIT_HR_PER_MAX, 27),
    (APM_HIT_2B_PER_MIN, 28),
    (APM_HIT_2B_PER_MAX, 29),
    (APM_HIT_3B_PER_MIN, 30),
    (APM_HIT_3B_PER_MAX, 31),
    (APM_HIT_PLUSBASE_TRY_PER_MIN, 32),
    (APM_HIT_PLUSBASE_TRY_PER_MAX, 33),
    (APM_HIT_PLUSBASE_SUC_PER_MIN, 34),
    (APM_HIT_PLUSBASE_SUC_PER_MAX, 35),
    (APM_STEAL_1BR_TRY_PER_MIN, 36),
    (APM_STEAL_1BR_TRY_PER_MAX, 37),
    (APM_STEAL_1BR_SUC_PER_MIN, 38),
    (APM_STEAL_1BR_SUC_PER_MAX, 39),
    (APM_STEAL_2BR_TRY_PER_MIN, 40),
    (APM_STEAL_2BR_TRY_PER_MAX, 41),
    (APM_STEAL_2BR_SUC_PER_MIN, 42),
    (APM_STEAL_2BR_SUC_PER_MAX, 43),
    (APM_STEAL_3BR_TRY_PER_MIN, 44),
    (APM_STEAL_3BR_TRY_PER_MAX, 45),
    (APM_STEAL_3BR_SUC_PER_MIN, 46),
    (APM_STEAL_3BR_SUC_PER_MAX, 47),
    (APM_ERROR_COUNT_MIN, 48),
    (APM_ERROR_COUNT_MAX, 49),
    (APM_PITCHING_STAMINA_MINUS_MIN, 50),
    (APM_PITCHING_STAMINA_MINUS_MAX, 51),
    (APM_PITCHING_COUNT_MIN, 52),
    (APM_PITCHING_COUNT_MAX, 53),
    (_MAX, 54))
// clang-format on

class AISimulationDataTBL
    : public Singleton<AISimulationDataTBL>,
      public FixedVectorTable<AISimulationDataType, float, static_cast<int>(AISimulationDataType::_MAX)> {
    // Lets the Singleton base reach the private constructor, while other code cannot create a
    // second table.
    friend class Singleton<AISimulationDataTBL>;

public:
    // Taking an int lets a caller step from a MIN to its MAX by adding one: 40 is
    // APM_STEAL_2BR_TRY_PER_MIN and 41 is APM_STEAL_2BR_TRY_PER_MAX. Cells run from 0 to 53.
    static float GetData(int type) { return Inst().Find(type); }
    // The cast selects the int overload above, so both forms read through the same lookup.
    static float GetData(AISimulationDataType type) { return GetData(static_cast<int>(type)); }

private:
    // The file name differs from the class name, so a search for the table's data has to use the
    // second string.
    AISimulationDataTBL() : FixedVectorTable("AISimulationDataTBL", "AutoPlayManager", FixedVectorLayout::FirstLine) {}
};
