#pragma once
// RankingBattleAITeamTBL: computer teams (no columns are read: each line adds an empty row),
// in file order (file "RankingBattleAITeam").
// Not registered: empty in a running game.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class RankingBattleAITeamData {};

class RankingBattleAITeamTBL : public Singleton<RankingBattleAITeamTBL>, public ITable {
    friend class Singleton<RankingBattleAITeamTBL>;

public:
    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RankingBattleAITeam"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<RankingBattleAITeamData> lstData;

private:
    RankingBattleAITeamTBL() = default;
};
