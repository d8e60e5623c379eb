/*
 * Keeps each weather row in a dictionary by TID and lists pointers to those rows in file order for
 * the weighted draw. Loading adds every row's weight to probMax, which the draw uses as its upper
 * limit.
 */
#include "tables/WeatherSettingTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"
#include "tables/WeightedDraw.h"


WeatherType WeatherSettingTBL::ConvertWeatherType(int TID) {
    return TID >= 1 && TID <= 3 ? static_cast<WeatherType>(TID - 1) : WeatherType::Max;
}

const WeatherSettingData* WeatherSettingTBL::GetData(int TID) {
    WeatherSettingTBL& table = Inst();
    if (const WeatherSettingData* data = table.dicData.Find(TID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : WeatherSetting({1}) is not exists!", table.ToString(), TID));
    return nullptr;
}

const WeatherSettingData* WeatherSettingTBL::GetRadomData() {
    WeatherSettingTBL& table = Inst();
    // With weights 50, 30 and 20, a draw of 60 passes the first row, leaving 10, and hits the
    // second. The draw does not look at weatherActive.
    return DrawByWeight(table.listData, table.probMax);
}

std::string WeatherSettingTBL::ToString() const {
    return engine::Format("WeatherSettingTBL({0})", static_cast<int>(dicData.Size()));
}

void WeatherSettingTBL::Destroy() {
    // The list goes first because its pointers aim at rows owned by dicData.
    listData.clear();
    dicData.Clear();
    probMax = 0;
}

bool WeatherSettingTBL::LoadData(const std::string& path, const std::string& file) {
    // probMax stays the sum of the weights in listData (Destroy empties both).
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        WeatherSettingData data;
        data.TID = row.Int(0);
        data.weatherType = ConvertWeatherType(data.TID);
        data.prob = row.Int(1);
        data.temp_Min = row.Int(2);
        data.temp_Max = row.Int(3);
        data.weatherActive = row.Int(4) == 1;
        data.weatherIcon = row.Text(5);
        data.nameTID = row.Int(6);
        // The list takes the address of the stored row, not of the local data, which ends with
        // this call.
        listData.push_back(&TableLoad::AddUnique(dicData, data.TID, data, row, [&data] {
            return engine::Format("TID {0} is already there", data.TID);
        }));
        probMax += data.prob;
    });
}
