#pragma once
// GameSpeedTBL: the time scales of the match, three per kind of match (normal flow, throws,
// defence), file "GameSpeed": the first line, cell n for GameSpeedType n.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FixedVectorTable.h"

// clang-format off
ENGINE_ENUM(GameSpeedType,
    (Versus_Speed, 0),
    (Versus_Throw_Speed, 1),
    (Versus_Defense_Speed, 2),
    (AutoPlay_Speed, 3),
    (AutoPlay_Throw_Speed, 4),
    (AutoPlay_Defense_Speed, 5),
    (ManualPlay_Speed, 6),
    (ManualPlay_Throw_Speed, 7),
    (ManualPlay_Defense_Speed, 8),
    (Max, 9))
// clang-format on

class GameSpeedTBL : public Singleton<GameSpeedTBL>,
                     public FixedVectorTable<GameSpeedType, float, static_cast<int>(GameSpeedType::Max)> {
    friend class Singleton<GameSpeedTBL>;

public:
    static float GetData(int kind) { return Inst().Find(kind); }
    static float GetData(GameSpeedType kind) { return GetData(static_cast<int>(kind)); }

private:
    GameSpeedTBL() : FixedVectorTable("GameSpeedTBL", "GameSpeed", FixedVectorLayout::FirstLine) {}
};
