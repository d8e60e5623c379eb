/*
 * Loads the colours into a map by id and copies one out on request.
 */
#include "tables/PartsColorTBL.h"

#include "tables/TableLoad.h"

bool PartsColorTBL::GetColor(int tid, engine::Color32& color) {
    if (const ColorData* data = Inst().dicData.Find(tid)) {
        color = data->color;
        return true;
    }
    // The output is written on a miss too, so a caller that ignores the result still gets a
    // defined colour.
    color = engine::Color32(255, 255, 255, 255);
    return false;
}

std::string PartsColorTBL::ToString() const {
    return engine::Format("PartsColorTBL({0})", static_cast<int>(dicData.Size()));
}

bool PartsColorTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        ColorData data;
        data.TID = row.Int(0);
        // Each channel is one byte, 0 to 255; alpha is the last cell and goes straight into the
        // constructor.
        uint8_t r = row.Byte(1);
        uint8_t g = row.Byte(2);
        uint8_t b = row.Byte(3);
        data.color = engine::Color32(r, g, b, row.Byte(4));
        TableLoad::AddUnique(dicData, data.TID, data, row);
    });
}
