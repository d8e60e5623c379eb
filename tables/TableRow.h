#pragma once
// TableRow: the cells of one table row with the cell parse rules, addressed by
// column position. Every failure (a cell that does not parse, a column past the row's end, an
// unknown enumeration name) throws TableException naming the file, the line and the column.
#include "engine/core/Enum.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "tables/TableException.h"

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

class TableReader;

class TableRow {
public:
    // The row refers to the reader for its source name: the reader must outlive it.
    TableRow(const TableReader& reader, const std::vector<std::string>& cells);
    // Without a reader (tests, texts already split).
    TableRow(std::string source, int line, const std::vector<std::string>& cells);
    // The row refers to the cells: they must outlive it.
    TableRow(const TableReader&, std::vector<std::string>&&) = delete;
    TableRow(std::string, int, std::vector<std::string>&&) = delete;

    int Count() const { return static_cast<int>(cells_.size()); }
    const std::vector<std::string>& cells() const { return cells_; }

    // Optional white space, optional sign, digits: anything else (an empty cell too) is a
    // format error, out of range an overflow error.
    int32_t Int(int column, std::source_location site = std::source_location::current()) const;
    int64_t Long(int column, std::source_location site = std::source_location::current()) const;
    uint8_t Byte(int column, std::source_location site = std::source_location::current()) const;
    int16_t Short(int column, std::source_location site = std::source_location::current()) const;
    float Float(int column, std::source_location site = std::source_location::current()) const;
    // "True" or "False" in any letter case.
    bool Bool(int column, std::source_location site = std::source_location::current()) const;
    // The cell as it stands.
    const std::string& Text(int column, std::source_location site = std::source_location::current()) const;

    // The member's name exactly as spelled, or its number.
    template <engine::NamedEnum E>
    E Enum(int column, std::source_location site = std::source_location::current()) const {
        const std::string& cell = Text(column, site);
        if (auto value = engine::EnumParse<E>(cell)) return *value;
        Fail(column, engine::Format("'{0}' is not a member", cell), site);
    }

    // Throws TableException for this row (duplicate keys and other table checks).
    [[noreturn]] void Fail(const std::string& reason, std::source_location site = std::source_location::current()) const;

private:
    [[noreturn]] void Fail(int column, const std::string& reason, const std::source_location& site) const;
    [[noreturn]] void Fail(int column, const engine::Exception& inner, const std::source_location& site) const;
    template <class Parse>
    auto ParseCell(int column, Parse parse, const std::source_location& site) const;
    template <class T, class Parse>
    T Number(int column, bool (*tryParse)(std::string_view, T&), Parse parse, const std::source_location& site) const;

    const std::string& source() const;

    // The reader of the file being read, not owned; none for a row made from text.
    const TableReader* reader_ = nullptr;
    std::string ownSource_;
    int line_;
    const std::vector<std::string>& cells_;
};
