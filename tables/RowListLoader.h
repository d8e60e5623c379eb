#pragma once
// LoadRowList: the load of a table kept as a list in file order: every line becomes one row
// through Row::Read(const TableRow&) and is appended. False when the file does not open; a row
// that does not parse throws TableException (the rows before it stay).
#include "tables/TableReader.h"
#include "tables/TableRow.h"

#include <string>
#include <vector>

template <class Row>
bool LoadRowList(const std::string& path, const std::string& file, std::vector<Row>& rows) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    std::vector<std::string> cells;
    while (reader.ReadLine(cells)) rows.push_back(Row::Read(TableRow(reader, cells)));
    reader.Close();
    return true;
}
