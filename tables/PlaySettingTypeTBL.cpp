/*
 * Loads one rule set per row into an ordered map and looks it up by tid. A miss is a warning and a
 * null pointer, so callers must test the result.
 */
#include "tables/PlaySettingTypeTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

// The result refers to table data, so don't keep it past Destroy, which clears dic.
const PlaySettingTypeTBL::PlaySettingData* PlaySettingTypeTBL::GetData(int tid) const {
    if (const PlaySettingData* data = dic.Find(tid)) return data;
    engine::Log::Warning(engine::Format("[Warning] Not contained Key. tid : {0}", tid));
    return nullptr;
}

std::string PlaySettingTypeTBL::ToString() const {
    return engine::Format("PlaySettingTypeTBL({0})", static_cast<int>(dic.Size()));
}

bool PlaySettingTypeTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlaySettingData data;
        data.tid = row.Int(0);
        data.endInning = row.Int(1);
        data.extenedInning = row.Int(2);
        // Flags are numbers in the file: 1 or more means true, 0 and negative values mean false.
        // The columns that go with a flag are read even when it is off.
        data.isTieBreak = row.Int(3) > 0;
        data.tieBreakInning = row.Int(4);
        data.tieBreak2BR = row.Int(5);
        data.isCalledGame = row.Int(6) > 0;
        data.calledGameScoreGap = row.Int(7);
        data.calledGameInning = row.Int(8);
        TableLoad::AddUnique(dic, data.tid, data, row,
                             [&data] { return engine::Format("tid {0} is already there", data.tid); });
    });
}
