#pragma once
// GameModeBuffTBL: the buffs a game mode offers before a match with their cost and stat changes,
// in file order (file "GameModeBuffTBL", 20 cells).
#include "common/Singleton.h"
#include "tables/Buff_Position.h"
#include "tables/E_GAME_MODE.h"
#include "tables/ITable.h"
#include "tables/PlayerStat.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class GameModeBuffData {
public:
    // Outside 0 to 9: "[BasicModeBuffData] stats Index out of range." and 0.
    int GetStat(PlayerStat stat) const;
    std::string ToString() const;

    int tid = 0;
    Match::E_GAME_MODE gameMode = Match::E_GAME_MODE::E_BASIC_VERSUS;
    int strTID = 0;
    uint8_t type = 0;
    uint8_t costType = 0; // 0 gold, 1 cash
    int64_t costValue = 0;
    Buff_Position position = Buff_Position::All;
    int minBattingOrder = 0;
    int maxBattingOrder = 0;
    std::array<int, 10> stats{};
    std::string iconName;
};

class GameModeBuffTBL : public Singleton<GameModeBuffTBL>, public ITable {
    friend class Singleton<GameModeBuffTBL>;

public:
    // The buffs of that mode, in file order.
    std::vector<const GameModeBuffData*> GetList(Match::E_GAME_MODE gameMode) const;
    // The first buff with that id and mode; none when there is none.
    const GameModeBuffData* Find(int tid, Match::E_GAME_MODE gameMode) const;

    std::string ToString() const override { return "GameModeBuffTBL"; }
    bool Initialize() override { return LoadData("TBL", "GameModeBuffTBL"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<GameModeBuffData> lstData;

private:
    GameModeBuffTBL() = default;
};
