#pragma once
// ITable: the interface of every static data table, operations in slot order.
// A table class derives from Singleton<itself> and ITable, so registering it with the table
// registry is one call: TableManager::Inst().Register(&StringTBL::Inst()).
#include "tables/TableException.h"

#include <string>

class ITable {
public:
    virtual ~ITable() = default;
    // The log name, as a rule "<TableName>(<row count>)".
    virtual std::string ToString() const = 0;
    // Loads the table's file or files; true when the table loaded. A malformed row throws
    // TableException.
    virtual bool Initialize() = 0;
    // Drops every row; the table can be loaded again afterwards.
    virtual void Destroy() = 0;
};
