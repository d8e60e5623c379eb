/*
 * Stores grade bands by id and offers two ways to reach them: GetData searches the map by key and
 * logs a miss, while GetDataByValue tests one band after another.
 */
#include "tables/PlayerDefinePitchGradeTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerDefinePitchGradeData* PlayerDefinePitchGradeTBL::GetData(int tID) {
    const PlayerDefinePitchGradeTBL& table = Inst();
    if (const PlayerDefinePitchGradeData* data = table.dicData.Find(tID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : id({1}) is not exists!", table.ToString(), tID));
    return nullptr;
}

// Both ends count, so with bands 0 to 49 and 50 to 59 the value 50 gives the second. A value in a
// gap between bands gives null.
const PlayerDefinePitchGradeData* PlayerDefinePitchGradeTBL::GetDataByValue(int value) {
    // The binding is a reference so that &data points to the stored entry and not to a copy that
    // ends with the loop step.
    for (const auto& [id, data] : Inst().dicData)
        if (data.statMin <= value && value <= data.statMax) return &data;
    return nullptr;
}

std::string PlayerDefinePitchGradeTBL::ToString() const {
    return engine::Format("PlayerDefinePitchGradeTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerDefinePitchGradeTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerDefinePitchGradeData data;
        data.tID = row.Int(0);
        data.statMin = row.Int(1);
        data.statMax = row.Int(2);
        data.gradeStringID = row.Int(3);
        data.gradeColorID = row.Int(4);
        TableLoad::AddUnique(dicData, data.tID, data, row);
    });
}
