#pragma once
// LoadRowList: the load of a table kept as a list in file order: every line becomes one row
// through Row::Read(const TableRow&) and is appended. False when the file does not open; a row
// that does not parse throws TableException (the rows before it stay).
#include "tables/TableLoad.h"

#include <string>
#include <vector>

template <class Row>
bool LoadRowList(const std::string& path, const std::string& file, std::vector<Row>& rows) {
    return TableLoad::EachRow(path, file, [&rows](const TableRow& row) { rows.push_back(Row::Read(row)); });
}
