/*
 * Loads text styles into dicData by id and returns them by pointer. A style holds only ids for its
 * colour, gradient, outline and shadow; nothing here checks that those ids exist. An unknown style
 * id is logged and gives nullptr, so callers have to test the result.
 */
#include "tables/TextUIEffectTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const TextUIEffectData* TextUIEffectTBL::GetData(int tid) {
    const TextUIEffectTBL& table = Inst();
    if (const TextUIEffectData* data = table.dicData.Find(tid)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : TextUIEffectData ({1}) is not exists!", table.ToString(), tid));
    return nullptr;
}

std::string TextUIEffectTBL::ToString() const {
    return engine::Format("TextUIEffectTBL({0})", static_cast<int>(dicData.Size()));
}

bool TextUIEffectTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        TextUIEffectData data;
        data.TID = row.Int(0);
        data.fontSize = row.Int(1);
        data.defaultColorTID = row.Int(2);
        data.gradientTID = row.Int(3);
        data.outlineTID = row.Int(4);
        data.shadowTID = row.Int(5);
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
