/*
 * Reads the power bands into a list, which both lookups scan from the front, so the file order
 * decides between overlapping bands.
 */
#include "tables/ManagePowerGradeTBL.h"

#include "tables/TableLoad.h"

const PowerGradeData* ManagePowerGradeTBL::GetData(PowerGradeType type, PowerGrade grade) {
    for (const PowerGradeData& data : Inst().lstData)
        if (data.type == static_cast<int>(type) && data.grade == static_cast<int>(grade)) return &data;
    return nullptr;
}

PowerGrade ManagePowerGradeTBL::GetGrade(PowerGradeType type, int power) {
    // Both ends of a band count as inside: with bands 0 to 99 and 100 to 199 of one type, 99 takes
    // the first and 100 the second.
    for (const PowerGradeData& data : Inst().lstData)
        if (data.type == static_cast<int>(type) && data.IsGrade(power)) return static_cast<PowerGrade>(data.grade);
    return PowerGrade::D;
}

std::string ManagePowerGradeTBL::ToString() const {
    return engine::Format("ManagePowerGradeTBL({0})", static_cast<int>(lstData.size()));
}

bool ManagePowerGradeTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        int type = row.Byte(0);
        int min = row.Int(1);
        int max = row.Int(2);
        lstData.emplace_back(type, min, max, row.Byte(3));
    });
}
