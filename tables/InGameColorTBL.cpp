/*
 * Answers colour lookups in both directions over one map that LoadData fills row by row. An id
 * goes through the map's own search, a colour through a scan. GetColor builds on the id lookup and
 * turns a miss into a usable default.
 */
#include "tables/InGameColorTBL.h"

#include "tables/TableLoad.h"

bool InGameColorTBL::GetColor(int tid, engine::Color32& color) {
    const InGameColorData* data = nullptr;
    if (!GetData(tid, data)) {
        color = engine::Color32(255, 255, 255, 255);
        return false;
    }
    color = data->color;
    return true;
}

bool InGameColorTBL::GetData(int tid, const InGameColorData*& data) {
    data = Inst().dicData.Find(tid);
    return data != nullptr;
}

bool InGameColorTBL::GetData(const engine::Color32& color, const InGameColorData*& data) {
    // The map is keyed by id, so a search by colour has to walk the rows.
    for (const auto& [tid, row] : Inst().dicData) {
        if (row.color == color) {
            data = &row;
            return true;
        }
    }
    data = nullptr;
    return false;
}

std::string InGameColorTBL::ToString() const {
    return engine::Format("InGameColorTBL({0})", static_cast<int>(dicData.Size()));
}

bool InGameColorTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        InGameColorData data;
        data.TID = row.Int(0);
        data.desc = row.Text(1);
        const uint8_t r = row.Byte(2);
        const uint8_t g = row.Byte(3);
        const uint8_t b = row.Byte(4);
        data.color = engine::Color32(r, g, b, row.Byte(5));
        // Moving the row leaves its integer id intact, so the key is right whichever argument is
        // evaluated first.
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
