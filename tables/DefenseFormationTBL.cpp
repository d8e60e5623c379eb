/*
 * Loads the defensive formations into lstData and indexes them by stadium with pointers to the
 * same records. Lookups by stadium and group use the index, while a lookup by id scans the rows.
 * The pointers handed out hold until Destroy.
 */
#include "tables/DefenseFormationTBL.h"

#include "engine/core/Format.h"
#include "tables/TableLoad.h"
#include "tables/TablePoint.h"

FormationData FormationData::Read(const TableRow& row) {
    FormationData data;
    data.TID = row.Int(0);
    data.stadiumTID = row.Int(1);
    data.groupTID = row.Int(2);
    data.formNameTID = row.Int(3);
    data.mapIcon = row.Text(4);
    // Each spot takes two columns: k = 0 reads 5 and 6, k = 8 reads 21 and 22, so the display
    // order follows in 23.
    for (int k = 0; k < kFielderCount; ++k) data.position[static_cast<size_t>(k)] = ReadGroundPoint(row, 5 + 2 * k);
    data.orderNo = row.Int(23);
    data.runner1B = row.Int(24);
    data.positionFB = ReadGroundPoint(row, 25);
    data.runner3B = row.Int(27);
    data.positionTB = ReadGroundPoint(row, 28);
    return data;
}

const FormationData* DefenseFormationTBL::GetFormationData_ByGroupTID(int stadiumTID, int GroupTID) {
    const std::vector<const FormationData*>* rows = GetDataList_ByStadium(stadiumTID);
    if (!rows) return nullptr;
    for (const FormationData* data : *rows)
        if (data->groupTID == GroupTID) return data;
    return nullptr;
}

const std::vector<const FormationData*>* DefenseFormationTBL::GetDataList_ByStadium(int stadiumTID) {
    return Inst().List_ByStadiumTID.Find(stadiumTID);
}

bool DefenseFormationTBL::TryGetValue(int tid, const FormationData*& data) const {
    // Cleared first, so a failed search leaves the caller with null rather than an old pointer.
    data = nullptr;
    for (const FormationData& row : lstData) {
        if (row.TID == tid) {
            data = &row;
            return true;
        }
    }
    return false;
}

std::string DefenseFormationTBL::ToString() const {
    return engine::Format("DefenseFormationTBL({0})", static_cast<int>(lstData.size()));
}

void DefenseFormationTBL::Destroy() {
    // The index goes first because its pointers lead into lstData.
    List_ByStadiumTID.Clear();
    lstData.clear();
}

bool DefenseFormationTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        lstData.push_back(FormationData::Read(row));
        const FormationData& data = lstData.back();
        // Storing this address works because a deque does not move its elements on push_back; a
        // vector could, leaving the index dangling.
        List_ByStadiumTID[data.stadiumTID].push_back(&data);
    });
}
