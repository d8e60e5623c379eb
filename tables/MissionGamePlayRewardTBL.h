#pragma once
// MissionGamePlayRewardTBL: in-match mission rewards in file order (file "MissionGamePlayReward"),
// each with its item looked up at load. Not registered: empty in a running game.
#include "common/Singleton.h"
#include "model/ItemUnitEx.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class MissionGamePlayRewardData {
public:
    int tID = 0;
    int itemTID = 0;
    int itemCount = 0;
    ItemUnitEx item;
};

class MissionGamePlayRewardTBL : public Singleton<MissionGamePlayRewardTBL>, public ITable {
    friend class Singleton<MissionGamePlayRewardTBL>;

public:
    // The first row with that id; none without a log line.
    static const MissionGamePlayRewardData* GetData(int tID);

    std::string ToString() const override { return "MissionGamePlayRewardTBL"; }
    bool Initialize() override { return LoadData("TBL", "MissionGamePlayReward"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<MissionGamePlayRewardData> lstData;

private:
    MissionGamePlayRewardTBL() = default;
};
