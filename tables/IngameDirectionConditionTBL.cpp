/*
 * Turns each row into one record and files it under its direction type and then its link. Read
 * decides which cell feeds which field, and LoadData does only the grouping.
 */
#include "tables/IngameDirectionConditionTBL.h"

#include "engine/core/Format.h"
#include "tables/TableLoad.h"

IngameDirectionConditionData IngameDirectionConditionData::Read(const TableRow& row) {
    IngameDirectionConditionData data;
    data.type = row.Enum<IngameDirectionType>(0);
    data.directionLink = row.Int(1);
    data.stadium = row.Int(2);
    data.camType = row.Text(3);
    data.camTarget = row.Int(4);
    data.directionTime = row.Float(5);
    data.SetAllDeactive = row.Int(6) == 1;
    data.motionPlayer = row.Int(7);
    data.partsType = row.Enum<DirectionPlayerPartsType>(8);
    data.motion = row.Text(9);
    data.SetPositionType = row.Enum<DirectionSetPositionType>(10);
    data.situationID = row.Int(11);
    // Conditions and values alternate from cell 12: pair 0 is cells 12 and 13, pair 2 is 16 and
    // 17. A larger kConditionCount would run into cell 18, the next direction.
    for (int i = 0; i < kConditionCount; ++i) {
        data.condition[static_cast<size_t>(i)] = row.Int(12 + 2 * i);
        data.conditionValue[static_cast<size_t>(i)] = row.Int(13 + 2 * i);
    }
    data.nextDirection = row.Text(18).size() <= 1 ? IngameDirectionType::None : row.Enum<IngameDirectionType>(18);
    data.probability = row.Int(19);
    return data;
}

std::string IngameDirectionConditionTBL::ToString() const {
    return engine::Format("IngameDirectionConditionTBL({0})", static_cast<int>(dicData.Size()));
}

bool IngameDirectionConditionTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        IngameDirectionConditionData data = IngameDirectionConditionData::Read(row);
        // Both keys are read before push_back moves the record. Nothing here clears old rows, so
        // loading again without Destroy would repeat every sequence.
        dicData[data.type][data.directionLink].push_back(std::move(data));
    });
}
