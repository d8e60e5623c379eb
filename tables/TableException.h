#pragma once
// The failure of a table row that does not parse: a malformed cell, a row with too
// few cells, an unknown enumeration name, a duplicate key. It carries the throw site and, in its
// message, the file and line of the row. The load stops at that row; the rows stored before it
// stay. The table registry logs it with its trace.
#include "engine/core/Exception.h"
#include "engine/core/SourceLocation.h"

#include <string>

class TableException : public engine::Exception {
public:
    explicit TableException(std::string message, engine::SourceLocation site = engine::SourceLocation::current())
        : engine::Exception(std::move(message), site) {}
    TableException(std::string message, const std::exception& inner,
                   engine::SourceLocation site = engine::SourceLocation::current())
        : engine::Exception(std::move(message), inner, site) {}
    std::string TypeName() const override { return "TableException"; }
};
