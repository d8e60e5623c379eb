/*
 * Reads a batter's scouting weights into fixed arrays and serves them by the id in column 0.
 * GetData logs a miss and returns null, so callers must test the result before using the weights.
 */
#include "tables/PlayerReportBatterTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerReportBatterData* PlayerReportBatterTBL::GetData(int reportBatterID) {
    const PlayerReportBatterTBL& table = Inst();
    if (const PlayerReportBatterData* data = table.dicData.Find(reportBatterID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : player({1}) is not exists!", table.ToString(), reportBatterID));
    return nullptr;
}

std::string PlayerReportBatterTBL::ToString() const {
    return engine::Format("PlayerReportBatterTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerReportBatterTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerReportBatterData data;
        data.reportBatterTID = row.Int(0);
        // Slot and column share the same number here, which is why slot 0 is left at 0.
        for (int i = 1; i <= 9; ++i) data.courseAVG[static_cast<size_t>(i)] = row.Int(i);
        // The hit weights follow directly: slot 0 comes from column 10, slot 4 from column 14.
        for (int i = 0; i < 5; ++i) data.hitWeight[static_cast<size_t>(i)] = row.Int(10 + i);
        TableLoad::AddUnique(dicData, data.reportBatterTID, std::move(data), row);
    });
}
