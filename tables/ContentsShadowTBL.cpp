/*
 * Loads shadow rows into a map by id; a lookup that finds nothing logs an error and returns null.
 * Before LoadData has run, that is the result for any id.
 */
#include "tables/ContentsShadowTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const ContentsShadowData* ContentsShadowTBL::GetData(int tid) {
    const ContentsShadowTBL& table = Inst();
    if (const ContentsShadowData* data = table.dicData.Find(tid)) return data;
    engine::Log::Error(engine::Format("[TBL{0} : ContentsShadowData({1}) is not exists!", table.ToString(), tid));
    return nullptr;
}

std::string ContentsShadowTBL::ToString() const {
    return engine::Format("ContentsShadowTBL({0})", static_cast<int>(dicData.Size()));
}

bool ContentsShadowTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        ContentsShadowData data;
        data.TID = row.Int(0);
        data.colorTID = row.Int(1);
        const int x = row.Int(2);
        data.distance = {x, row.Int(3)};
        // The key is a plain int, which a move leaves intact, so it can be passed beside the moved
        // row.
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
