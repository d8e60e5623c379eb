/*
 * Reads body scale sets whose rows vary in length with their bone count, and finds them by id.
 * LoadData checks that a row is long enough before it creates the bones, then fills each from ten
 * consecutive cells, using ReadVector for the three vectors.
 */
#include "tables/PlayerScaleTBL.h"

#include "tables/TableLoad.h"

#include <cstdint>

namespace {

// C++ leaves the order of argument evaluation open; reading x and y into locals first fixes the
// cell order as x, y, z.
engine::Vector3 ReadVector(const TableRow& row, int first) {
    float x = row.Float(first);
    float y = row.Float(first + 1);
    return engine::Vector3(x, y, row.Float(first + 2));
}

} // namespace

bool PlayerScaleTBL::GetData(int tid, const PlayerScaleData*& data) {
    // The output is written on a miss too, so a caller's earlier pointer is replaced by null.
    data = Inst().dicData.Find(tid);
    return data != nullptr;
}

std::string PlayerScaleTBL::ToString() const {
    return engine::Format("PlayerScaleTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerScaleTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerScaleData data;
        data.TID = row.Int(0);
        data.type = row.Int(1);
        data.desc = row.Text(2);
        data.dataCount = row.Int(3);
        // A count of 0 or below leaves boneData empty, while dataCount keeps the number read.
        if (data.dataCount > 0) {
            // The count comes from the file: the row must hold its bones before they are made.
            int64_t needed = 4 + 10 * int64_t{data.dataCount};
            if (row.Count() < needed)
                row.Fail(engine::Format("{0} bones need {1} cells, the row has {2}", data.dataCount, needed,
                                        row.Count()));
            data.boneData.resize(static_cast<size_t>(data.dataCount));
            for (int k = 0; k < data.dataCount; ++k) {
                PlayerScaleDataItem& bone = data.boneData[static_cast<size_t>(k)];
                // Bone 2 starts at cell 24: name 24, position 25 to 27, rotation 28 to 30, scale
                // 31 to 33.
                int first = 4 + 10 * k;
                bone.name = row.Text(first);
                bone.position = ReadVector(row, first + 1);
                bone.rotation = ReadVector(row, first + 4);
                bone.scale = ReadVector(row, first + 7);
            }
        }
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
