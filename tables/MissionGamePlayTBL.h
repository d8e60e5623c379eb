#pragma once
// MissionGamePlayTBL: the in-match missions by id and in file order (file "MissionGamePlay").
// Not registered: in a running game every lookup misses and no mission is drawn.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class MissionGamePlayData {
public:
    int tID = 0;
    int modeType = 0; // a Match::GameSubMode
    int inning = 0;
    int group = 0;
    int difficulty = 0;
    int desc = 0;
    int type = 0; // a Match::InGameMission::TermType
    int count = 0;
    int givePercent = 0;
    int rewardTID = 0;
};

class MissionGamePlayTBL : public Singleton<MissionGamePlayTBL>, public ITable {
    friend class Singleton<MissionGamePlayTBL>;

public:
    // Miss: "[TBL] {0} : id({1}) is not exists!".
    static const MissionGamePlayData* GetData(int tID);
    static std::vector<const MissionGamePlayData*> GetListByInning(int inning);
    static const engine::OrderedMap<int, MissionGamePlayData>& GetDicData() { return Inst().dicData; }
    static const std::vector<const MissionGamePlayData*>& GetListData() { return Inst().lstData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "MissionGamePlay"); }
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, MissionGamePlayData> dicData;
    std::vector<const MissionGamePlayData*> lstData;

private:
    MissionGamePlayTBL() = default;
};
