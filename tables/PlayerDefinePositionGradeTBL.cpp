/*
 * Picks the grade band that holds a value; the name and colour lookups both go through GetData, so
 * the three agree. Rows are kept in the order read, which decides between overlapping bands.
 */
#include "tables/PlayerDefinePositionGradeTBL.h"

#include "tables/TableLoad.h"

// With rows 0 to 59 and 60 to 79, the value 60 takes the second and 80 gives null.
const PlayerDefinePositionGradeData* PlayerDefinePositionGradeTBL::GetData(int value) {
    for (const PlayerDefinePositionGradeData& data : Inst().lstData)
        if (data.minValue <= value && value <= data.maxValue) return &data;
    return nullptr;
}

std::string PlayerDefinePositionGradeTBL::GetGradeName(int value) {
    const PlayerDefinePositionGradeData* data = GetData(value);
    return data ? data->gradeName : std::string();
}

// A result of 0 can mean no band or a band whose colour id is 0; call GetData to tell them apart.
int PlayerDefinePositionGradeTBL::GetGradeColorID(int value) {
    const PlayerDefinePositionGradeData* data = GetData(value);
    return data ? data->gradeColorID : 0;
}

std::string PlayerDefinePositionGradeTBL::ToString() const {
    return engine::Format("PlayerDefinePositionGradeTBL({0})", static_cast<int>(lstData.size()));
}

bool PlayerDefinePositionGradeTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerDefinePositionGradeData data;
        data.tID = row.Int(0);
        data.minValue = row.Int(1);
        data.maxValue = row.Int(2);
        data.gradeName = row.Text(3);
        data.gradeColorID = row.Int(4);
        data.pitcherMainColorID = row.Int(5);
        data.pitcherOtherColorID = row.Int(6);
        data.batterMainColorID = row.Int(7);
        data.batterOtherColorID = row.Int(8);
        lstData.push_back(std::move(data));
    });
}
