#pragma once
// GlobalConstTBL: the difficulty-dependent match constants, file "GlobalConst": line n holds
// kind n of GlobalConstType as five floats, VeryEasy to VeryHard. Lookups read the column of
// the current level, which the match set-up sets (Normal until then; kept after the match).
#include "common/Singleton.h"
#include "tables/DifficultyTable.h"
#include "tables/GameLevel.h"
#include "tables/GlobalConstType.h"

class GlobalConstTBL : public Singleton<GlobalConstTBL>,
                       public DifficultyTable<GlobalConstType, static_cast<int>(GlobalConstType::Max)> {
    friend class Singleton<GlobalConstTBL>;

public:
    // Any value is stored; a level outside the five makes lookups miss.
    static void SetLevel(int value) { level = value; }
    static float GetValue(int kind) { return Inst().Find(level, kind); }
    static float GetValue(GlobalConstType kind) { return GetValue(static_cast<int>(kind)); }

    // A Match::GameLevel value.
    static inline int level = static_cast<int>(Match::GameLevel::Normal);

private:
    GlobalConstTBL() : DifficultyTable("GlobalConstTBL", "GlobalConst", kLevelCount, true) {}
};
