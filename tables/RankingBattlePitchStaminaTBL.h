#pragma once
// RankingBattlePitchStaminaTBL: pitcher stamina reduction by inning,
// in file order (file "RankingBattlePitchStamina").
// Not registered: empty in a running game.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class RankingBattlePitchStaminaData {
public:
    int gameInning = 0;
    int pitchStaminaRedutionRateMin = 0;
    int pitchStaminaRedutionRateMax = 0;
};

class RankingBattlePitchStaminaTBL : public Singleton<RankingBattlePitchStaminaTBL>, public ITable {
    friend class Singleton<RankingBattlePitchStaminaTBL>;

public:
    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RankingBattlePitchStamina"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<RankingBattlePitchStaminaData> lstData;

private:
    RankingBattlePitchStaminaTBL() = default;
};
