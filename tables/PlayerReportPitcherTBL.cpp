/*
 * Reads a pitcher's scouting weights and serves them by the id in column 0. Callers may keep a
 * found row together with the generation number and look it up again once that number has changed.
 */
#include "tables/PlayerReportPitcherTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerReportPitcherData* PlayerReportPitcherTBL::GetData(int reportPitcherID) {
    const PlayerReportPitcherTBL& table = Inst();
    if (const PlayerReportPitcherData* data = table.dicData.Find(reportPitcherID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : player({1}) is not exists!", table.ToString(), reportPitcherID));
    return nullptr;
}

std::string PlayerReportPitcherTBL::ToString() const {
    return engine::Format("PlayerReportPitcherTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerReportPitcherTBL::LoadData(const std::string& path, const std::string& file) {
    // Raised before any row is read, so the number changes even if the load then fails.
    ++generation;
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerReportPitcherData data;
        data.reportPitcherTID = row.Int(0);
        for (int i = 1; i <= 13; ++i) data.courseWeight[static_cast<size_t>(i)] = row.Int(i);
        // The pitch weights start after the thirteen course columns: slot 0 reads column 14, slot
        // 4 column 18.
        for (int i = 0; i < 5; ++i) data.pitchWeight[static_cast<size_t>(i)] = row.Int(14 + i);
        TableLoad::AddUnique(dicData, data.reportPitcherTID, std::move(data), row);
    });
}
