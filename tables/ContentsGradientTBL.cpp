/*
 * Stores each gradient as two colour ids rather than colours, so a caller resolves both through
 * ContentsColorTBL. GetData returns null for a missing id, after logging it.
 */
#include "tables/ContentsGradientTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const ContentsGradientData* ContentsGradientTBL::GetData(int tid) {
    const ContentsGradientTBL& table = Inst();
    if (const ContentsGradientData* data = table.dicData.Find(tid)) return data;
    engine::Log::Error(engine::Format("[TBL{0} : ContentsGradientData({1}) is not exists!", table.ToString(), tid));
    return nullptr;
}

std::string ContentsGradientTBL::ToString() const {
    return engine::Format("ContentsGradientTBL({0})", static_cast<int>(dicData.Size()));
}

bool ContentsGradientTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        ContentsGradientData data;
        data.TID = row.Int(0);
        // Neither colour id is checked while loading; ContentsColorTBL answers with white for one
        // it does not hold.
        data.colorTID_Top = row.Int(1);
        data.colorTID_Bottom = row.Int(2);
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
