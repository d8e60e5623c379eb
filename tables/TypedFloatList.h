#pragma once
// FindType: the lookup of a FloatListTable whose miss line names a type:
// "[TBL] {0} : type({1}) find failed!" and 0; a negative index throws
// engine::IndexOutOfRangeException.
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/FloatListTable.h"

#include <string>

inline float FindType(const FloatListTable& table, int index, const std::string& kindName) {
    if (index < 0) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    if (index < table.Count()) return table.data[static_cast<size_t>(index)];
    engine::Log::Error(engine::Format("[TBL] {0} : type({1}) find failed!", table.ToString(), kindName));
    return 0.0f;
}

// The same for a kind of the table's enum; its name is written only for the miss line.
template <class E>
float FindType(const FloatListTable& table, E kind) {
    const int index = static_cast<int>(kind);
    if (index >= 0 && index < table.Count()) return table.data[static_cast<size_t>(index)];
    return FindType(table, index, engine::EnumName(kind));
}
