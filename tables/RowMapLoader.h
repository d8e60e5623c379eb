#pragma once
// LoadRowMap: the load of a table kept as a dictionary: every line becomes one row through
// Row::Read(const TableRow&) and is added under the row's key field; a key already there fails
// the row (TableException). False when the file does not open. The map keeps file order.
#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"
#include "tables/TableLoad.h"

#include <string>

template <class Row, class Key>
bool LoadRowMap(const std::string& path, const std::string& file, engine::OrderedMap<Key, Row>& map, Key Row::*key) {
    return TableLoad::EachRow(path, file, [&map, key](const TableRow& row) {
        Row data = Row::Read(row);
        TableLoad::AddUnique(map, data.*key, std::move(data), row,
                             [&data, key] { return engine::Format("key {0} is already there", data.*key); });
    });
}
