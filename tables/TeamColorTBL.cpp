/*
 * Fills dicData from the palette file, one entry per colour id, and answers lookups through the
 * singleton with pointers into that map, which hold only until Destroy clears it.
 */
#include "tables/TeamColorTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const TeamColorData* TeamColorTBL::GetData(int nColorTID) {
    if (nColorTID == 0) return nullptr;
    const TeamColorTBL& table = Inst();
    if (const TeamColorData* data = table.dicData.Find(nColorTID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : color({1}) is not exists!", table.ToString(), nColorTID));
    return nullptr;
}

std::string TeamColorTBL::ToString() const {
    return engine::Format("TeamColorTBL({0})", static_cast<int>(dicData.Size()));
}

bool TeamColorTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        TeamColorData data;
        data.nColorTID = row.Int(0);
        data.szColorName = row.Text(1);
        float r = row.Float(2);
        float g = row.Float(3);
        data.color = engine::Color(r, g, row.Float(4), 1.0f);
        // The move hands the name string over without a copy, so data must not be read after this
        // call.
        TableLoad::AddUnique(dicData, data.nColorTID, std::move(data), row);
    });
}
