#pragma once
// WeatherSettingTBL: the weathers a match can be played in, with draw weights and temperature
// ranges, file "WeatherSetting": TID (1 sunny, 2 clouding, 3 drizzle), weight, minimum and
// maximum temperature, active flag, icon name, name string id.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

ENGINE_ENUM(WeatherType, (Sunny, 0), (Clouding, 1), (Drizzle, 2), (Max, 3))

class WeatherSettingData {
public:
    int TID = 0;
    WeatherType weatherType = WeatherType::Max;
    int nameTID = 0;
    int prob = 0;
    int temp_Min = 0;
    int temp_Max = 0;
    bool weatherActive = false;
    std::string weatherIcon;
};

class WeatherSettingTBL : public Singleton<WeatherSettingTBL>, public ITable {
    friend class Singleton<WeatherSettingTBL>;

public:
    // 1 -> Sunny, 2 -> Clouding, 3 -> Drizzle, any other id -> Max.
    static WeatherType ConvertWeatherType(int TID);

    // The row; none after "[TBL] {0} : WeatherSetting({1}) is not exists!".
    static const WeatherSettingData* GetData(int TID);
    // A row drawn by weight; none when no weight is hit.
    static const WeatherSettingData* GetRadomData();
    static const engine::OrderedMap<int, WeatherSettingData>& GetDicData() { return Inst().dicData; }
    static const std::vector<const WeatherSettingData*>& GetListData() { return Inst().listData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "WeatherSetting"); }
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, WeatherSettingData> dicData;
    std::vector<const WeatherSettingData*> listData;
    int probMax = 0;

private:
    WeatherSettingTBL() = default;
};
