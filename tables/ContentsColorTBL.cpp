#include "tables/ContentsColorTBL.h"

#include "engine/core/Format.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

std::string ContentsColorTBL::ToString() const {
    return engine::Format("ContentsColorTBL({0})", static_cast<int>(dicData.Size()));
}

bool ContentsColorTBL::LoadData(const std::string& path, const std::string& file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    std::vector<std::string> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        ContentsColorData data;
        data.TID = row.Int(0);
        data.name = row.Text(1);
        data.color = engine::Color(row.Float(2), row.Float(3), row.Float(4), 1.0f);
        const int id = data.TID;
        if (dicData.Contains(id))
            row.Fail(engine::Format("An item with the same key has already been added. Key: {0}", id));
        dicData.Add(id, std::move(data));
    }
    reader.Close();
    return true;
}
