#pragma once
// IngameDirectionInfoTBL: the play time and skip delay of the directions of the match states,
// file "IngameDirectionInfo": id (an IngameDirectionInfo), a label that is not read, play time
// and skip delay in whole seconds, personal-skip flag (above 0). Its log name is its bare class
// name.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class TableRow;

// clang-format off
ENGINE_ENUM(IngameDirectionInfo,
    (Direction_StadiumInfo_Time, 1),
    (Direction_TeamInfo_Time, 2),
    (Direction_PitcherAdmission_Time, 3),
    (Direction_BatterAdmission_Time, 4),
    (Direction_Homerun_Time, 5),
    (Direction_Score_Time, 6),
    (Direction_ChangeInning_Time, 7),
    (Direction_ChangePlayer_Time, 8),
    (Direction_Pause_Time, 9),
    (Direction_GameEnd_Time, 10),
    (Direction_GameExit_Time, 11),
    (Max, 12))
// clang-format on

class IngameDirectionInfoData {
public:
    int TID = 0;
    int playTime = 0;
    int skipDelayTime = 0;
    bool isPersonalSkip = false;

    static IngameDirectionInfoData Read(const TableRow& row);
};

class IngameDirectionInfoTBL : public Singleton<IngameDirectionInfoTBL>, public ITable {
    friend class Singleton<IngameDirectionInfoTBL>;

public:
    // The row; none after "[TBL] {0} : IngameDirectionInfo({1}) is not exists!".
    static const IngameDirectionInfoData* GetData(int tid);
    // The row's play time in seconds; 0 after the same error naming the kind.
    static float GetPlayTime(IngameDirectionInfo infoType);
    static float GetSkipDelayTime(IngameDirectionInfo infoType);

    std::string ToString() const override { return "IngameDirectionInfoTBL"; }
    bool Initialize() override { return LoadData("TBL", "IngameDirectionInfo"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, IngameDirectionInfoData> dicData;

private:
    IngameDirectionInfoTBL() = default;
    const IngameDirectionInfoData* Find(IngameDirectionInfo infoType) const;
};
