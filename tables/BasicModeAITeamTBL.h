#pragma once
// BasicModeAITeamTBL: the players of the basic mode's computer teams by user tier and team, one
// row per player, in file order (file "BasicModeAITeamTBL").
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class BasicModeAITeamData {
public:
    std::string ToString() const;

    int userTierGrade = 0;
    int userTierLevel = 0;
    int teamTID = 0;
    int playerTID = 0;
    int battingOrderWithDH = 0;
    int positionWithDH = 0;
    int battingOrderWithoutDH = 0;
    int positionWithoutDH = 0;
    int playerGrade = 0;
};

class BasicModeAITeamTBL : public Singleton<BasicModeAITeamTBL>, public ITable {
    friend class Singleton<BasicModeAITeamTBL>;

public:
    // Every row of that tier and team, in file order.
    std::vector<const BasicModeAITeamData*> FindAll(int userTierGrade, int userTierLevel, int teamTID) const;

    std::string ToString() const override { return "BasicModeAITeamTBL"; }
    bool Initialize() override { return LoadData("TBL", "BasicModeAITeamTBL"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<BasicModeAITeamData> lstData;

private:
    BasicModeAITeamTBL() = default;
};
