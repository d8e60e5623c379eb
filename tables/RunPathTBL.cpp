/*
 * Parses each row into one path section and appends it to the list for its path type and standard
 * base.
 */
#include "tables/RunPathTBL.h"

#include "engine/core/Format.h"
#include "tables/TableLoad.h"
#include "tables/TablePoint.h"

RunPathData RunPathData::Read(const TableRow& row) {
    RunPathData data;
    data.type = row.Enum<runPathType>(0);
    data.stdBase = row.Int(1);
    data.sectionStartBase = row.Int(2);
    // The start point begins at cell 3 and the end point at cell 6, which puts the first limit at
    // cell 9.
    data.startPos = ReadPoint(row, 3);
    data.endPos = ReadPoint(row, 6);
    data.curveAngleMin = row.Float(9);
    data.curveDistMin = row.Float(10);
    data.linearAngleMin = row.Float(11);
    data.linearDistMin = row.Float(12);
    data.curveAngleMax = row.Float(13);
    data.curveDistMax = row.Float(14);
    data.linearAngleMax = row.Float(15);
    data.linearDistMax = row.Float(16);
    return data;
}

std::string RunPathTBL::ToString() const {
    return engine::Format("RunPathTBL({0})", static_cast<int>(hashData.Size()));
}

bool RunPathTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        RunPathData data = RunPathData::Read(row);
        // Repeated key pairs are expected here: each further row extends the list. Both keys are
        // read before push_back moves the record out.
        hashData[data.type][data.stdBase].push_back(std::move(data));
    });
}
