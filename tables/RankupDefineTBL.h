#pragma once
// RankupDefineTBL: rank-up rules by kind, title, position class (1 pitcher cards, any other
// value batter cards) and the rank they lead to, in file order (file "RankupDefine", 17 columns).
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class PlayerBase;

class RankupDefineData {
public:
    int cardKindTID = 0;
    int cardTitleTID = 0;
    uint8_t cardRank = 0;
    uint8_t rankupNeedLv = 0;
    uint8_t playerPosition = 0;
    uint8_t cardRankupGrade = 0;
    std::array<int, 10> upStatValue{};
    int upPitchSpeedStatValue = 0;
};

class RankupDefineTBL : public Singleton<RankupDefineTBL>, public ITable {
    friend class Singleton<RankupDefineTBL>;

public:
    // The first row for the card's kind, title and position class leading to rankupGrade; miss at
    // information level naming the card's kind, title, rank and level.
    static const RankupDefineData* GetData(const PlayerBase& pb, uint8_t rankupGrade);
    // The pitch speed raise of the card's current rank; 0 without a log line when none.
    static float GetUpPitchSpeedStatValue(const PlayerBase& pb);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RankupDefine"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<RankupDefineData> lstData;

private:
    RankupDefineTBL() = default;
    static const RankupDefineData* Find(const PlayerBase& pb, uint8_t rankupGrade);
};
