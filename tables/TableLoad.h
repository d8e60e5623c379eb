#pragma once
// The row loop shared by the table classes: open the file, hand each row to the table, close.
// A row that does not parse throws TableException out of the loop (the reader is released on
// the way out); the rows stored before it stay.
//
//   return TableLoad::EachRow(path, file, [this](const TableRow& row) {
//       PlayerStatData data; ...
//       TableLoad::AddUnique(dicData, data.cardTID, std::move(data), row);
//   });
#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

#include <string>
#include <utility>
#include <vector>

namespace TableLoad {

// False when the file cannot be opened (the reader logs it); true once every row was handed on.
template <class OnRow>
bool EachRow(const std::string& path, const std::string& file, OnRow&& onRow) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    std::vector<std::string> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        onRow(row);
    }
    reader.Close();
    return true;
}

// Stores the row under its key; a key already stored fails the row.
template <class K, class V>
V& AddUnique(engine::OrderedMap<K, V>& map, const K& key, V value, const TableRow& row) {
    if (map.Contains(key))
        row.Fail(engine::Format("An item with the same key has already been added. Key: {0}", key));
    map.Add(key, std::move(value));
    return *map.Find(key);
}

} // namespace TableLoad
