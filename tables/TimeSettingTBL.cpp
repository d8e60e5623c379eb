/*
 * Holds the times of day twice: dicData owns the records by id, and listData points to them for
 * the weighted draw. LoadData fills both and adds up the weights in probMax, which the draw needs
 * together with the list. All three have to change together.
 */
#include "tables/TimeSettingTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"
#include "tables/WeightedDraw.h"


// Ids start at 1 and the enum at 0, hence the minus one: 3 becomes 2, Night. The range test keeps
// 0 or 4 from being cast to a value outside the named times.
TimeType TimeSettingTBL::ConvertTimeType(int TID) {
    return TID >= 1 && TID <= 3 ? static_cast<TimeType>(TID - 1) : TimeType::Max;
}

const TimeSettingData* TimeSettingTBL::GetData(int TID) {
    TimeSettingTBL& table = Inst();
    if (const TimeSettingData* data = table.dicData.Find(TID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : TimeSetting({1}) is not exists!", table.ToString(), TID));
    return nullptr;
}

const TimeSettingData* TimeSettingTBL::GetRadomData() {
    TimeSettingTBL& table = Inst();
    return DrawByWeight(table.listData, table.probMax);
}

std::string TimeSettingTBL::ToString() const {
    return engine::Format("TimeSettingTBL({0})", static_cast<int>(dicData.Size()));
}

void TimeSettingTBL::Destroy() {
    listData.clear();
    dicData.Clear();
    probMax = 0;
}

bool TimeSettingTBL::LoadData(const std::string& path, const std::string& file) {
    // probMax stays the sum of the weights in listData (Destroy empties both).
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        TimeSettingData data;
        data.TID = row.Int(0);
        data.timeType = ConvertTimeType(data.TID);
        data.prob = row.Int(1);
        // Only the number 1 means active; 0 or 2 gives false.
        data.timeActive = row.Int(2) == 1;
        data.nameTID = row.Int(3);
        // The address kept is that of the record AddUnique returns, not of the local data, which
        // ends with the row.
        listData.push_back(&TableLoad::AddUnique(dicData, data.TID, data, row, [&data] {
            return engine::Format("TID {0} is already there", data.TID);
        }));
        probMax += data.prob;
    });
}
