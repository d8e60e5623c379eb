#pragma once
// TimeSettingTBL: the times of day a match can be played at, with draw weights, file
// "TimeSetting": TID (1 day, 2 sunset, 3 night), weight, active flag, name string id.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

ENGINE_ENUM(TimeType, (Day, 0), (Sunset, 1), (Night, 2), (Max, 3))

class TimeSettingData {
public:
    int TID = 0;
    TimeType timeType = TimeType::Max;
    int nameTID = 0;
    int prob = 0;
    bool timeActive = false;
};

class TimeSettingTBL : public Singleton<TimeSettingTBL>, public ITable {
    friend class Singleton<TimeSettingTBL>;

public:
    // 1 -> Day, 2 -> Sunset, 3 -> Night, any other id -> Max.
    static TimeType ConvertTimeType(int TID);

    // The row; none after "[TBL] {0} : TimeSetting({1}) is not exists!".
    static const TimeSettingData* GetData(int TID);
    // A row drawn by weight from the engine's random source; none when no weight is hit. The
    // active flags play no part.
    static const TimeSettingData* GetRadomData();
    static const engine::OrderedMap<int, TimeSettingData>& GetDicData() { return Inst().dicData; }
    static const std::vector<const TimeSettingData*>& GetListData() { return Inst().listData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "TimeSetting"); }
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, TimeSettingData> dicData;
    std::vector<const TimeSettingData*> listData;
    // The sum of all weights.
    int probMax = 0;

private:
    TimeSettingTBL() = default;
};
