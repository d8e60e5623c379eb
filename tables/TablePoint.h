#pragma once
// ReadPoint: three float cells from a column on, as x, y and z; ReadGroundPoint: two cells as x
// and z on the ground (y 0).
#include "engine/core/Vector3.h"
#include "tables/TableRow.h"

inline engine::Vector3 ReadPoint(const TableRow& row, int column) {
    float x = row.Float(column);
    float y = row.Float(column + 1);
    float z = row.Float(column + 2);
    return engine::Vector3(x, y, z);
}

inline engine::Vector3 ReadGroundPoint(const TableRow& row, int column) {
    float x = row.Float(column);
    float z = row.Float(column + 1);
    return engine::Vector3(x, 0.0f, z);
}
