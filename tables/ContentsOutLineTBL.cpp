/*
 * Loads outline rows into a map by id and looks them up, returning null after a logged error when
 * the id is missing. The colour is kept as an id for the caller to resolve.
 */
#include "tables/ContentsOutLineTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const ContentsOutLineData* ContentsOutLineTBL::GetData(int tid) {
    const ContentsOutLineTBL& table = Inst();
    if (const ContentsOutLineData* data = table.dicData.Find(tid)) return data;
    engine::Log::Error(engine::Format("[TBL{0} : ContentsOutLineData({1}) is not exists!", table.ToString(), tid));
    return nullptr;
}

std::string ContentsOutLineTBL::ToString() const {
    return engine::Format("ContentsOutLineTBL({0})", static_cast<int>(dicData.Size()));
}

bool ContentsOutLineTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        ContentsOutLineData data;
        data.TID = row.Int(0);
        data.colorTID = row.Int(1);
        // The cells 7, 5, 2, -3 give outline 7 with colour id 5 and distance (2, -3).
        const int x = row.Int(2);
        data.distance = {x, row.Int(3)};
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
