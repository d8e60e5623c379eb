/*
 * Keeps one float per file row and uses the row's position as its index, so the file's row order
 * has to match StadiumConfigType. Rows are appended, so a reload without Destroy leaves the old
 * values at the front, where lookups still find them.
 */
#include "tables/StadiumConfigTBL.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "tables/FloatId.h"
#include "tables/TableLoad.h"

float StadiumConfigTBL::At(int index) const {
    if (index < 0 || index >= static_cast<int>(listConfig.size()))
        throw engine::IndexOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    return listConfig[static_cast<size_t>(index)];
}

float StadiumConfigTBL::GetData(int type) { return Inst().At(type); }

float StadiumConfigTBL::GetBlendingInningData(int inning, int type) const {
    // Inning 1 top gives 2 * 1 + 4 = 6 (Blend_Top_1), inning 9 bottom 2 * 9 + 5 = 23. Inning 0
    // would read indexes 4 and 5, which are no blend values.
    return At(2 * inning + (type == 0 ? 4 : 5));
}

bool StadiumConfigTBL::GetDefaultStadiumTID(Config::ProjectType projectType, int& tid) {
    tid = 0;
    StadiumConfigType kind;
    switch (projectType) {
    case Config::ProjectType::Orv: kind = StadiumConfigType::DefaultTID_Orv; break;
    case Config::ProjectType::Zel: kind = StadiumConfigType::DefaultTID_Zel; break;
    case Config::ProjectType::Quor: kind = StadiumConfigType::DefaultTID_Quor; break;
    default: return false;
    }
    const std::vector<float>& list = Inst().listConfig;
    size_t index = static_cast<size_t>(kind);
    // A list too short for the constant gives false here, where At would throw.
    if (index >= list.size()) return false;
    tid = FloatToId(list[index]);
    return true;
}

std::string StadiumConfigTBL::ToString() const {
    return engine::Format("StadiumConfigTBL({0})", static_cast<int>(listConfig.size()));
}

bool StadiumConfigTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) { listConfig.push_back(row.Float(0)); });
}
