#pragma once
// GameConfigTBL: the difficulty-dependent configuration values, file "GameConfig": line n holds
// kind n of GameConfigType as three floats, VeryEasy, Easy and Normal; Hard and VeryHard take the
// Normal value. Lookups read the column of the current level (Normal until a match sets it).
#include "common/Singleton.h"
#include "tables/DifficultyTable.h"
#include "tables/GameConfigType.h"
#include "tables/GameLevel.h"

class GameConfigTBL : public Singleton<GameConfigTBL>,
                      public DifficultyTable<GameConfigType, static_cast<int>(GameConfigType::Max)> {
    friend class Singleton<GameConfigTBL>;

public:
    static constexpr int kFileColumns = 3;

    // Any value is stored; a level outside the five makes lookups miss.
    static void SetLevel(int value) { level = value; }
    static float GetData(int kind) { return Inst().Find(level, kind); }
    static float GetData(GameConfigType kind) { return GetData(static_cast<int>(kind)); }

    // A Match::GameLevel value.
    static inline int level = static_cast<int>(Match::GameLevel::Normal);

private:
    GameConfigTBL() : DifficultyTable("GameConfigTBL", "GameConfig", kFileColumns, false) {}
};
