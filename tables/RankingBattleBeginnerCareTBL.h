#pragma once
// RankingBattleBeginnerCareTBL: beginner care by play type, in file order (file "RankingBattleBeginnerCare").
// Not registered: empty in a running game.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class RankingBattleBeginnerCareData {
public:
    int playType = 0;
    int userTierGrade = 0;
    int userTierLevel = 0;
};

class RankingBattleBeginnerCareTBL : public Singleton<RankingBattleBeginnerCareTBL>, public ITable {
    friend class Singleton<RankingBattleBeginnerCareTBL>;

public:
    // The first row of the play type; none when there is none.
    static const RankingBattleBeginnerCareData* GetData(int playType);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RankingBattleBeginnerCare"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<RankingBattleBeginnerCareData> lstData;

private:
    RankingBattleBeginnerCareTBL() = default;
};
