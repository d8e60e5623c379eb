#pragma once
// TableRow: the cells of one table row with the cell parse rules, addressed by
// column position. Every failure (a cell that does not parse, a column past the row's end, an
// unknown enumeration name) throws TableException naming the file, the line and the column.
#include "engine/core/Enum.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "tables/TableException.h"
#include "engine/core/SourceLocation.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TableReader;

class TableRow {
public:
    // Cells that are views into the reader's text (TableReader::ReadLine): the reader must
    // outlive the row, and a text cell is copied out only when asked for.
    TableRow(const TableReader& reader, const std::vector<std::string_view>& cells);
    // The row refers to the reader for its source name: the reader must outlive it.
    TableRow(const TableReader& reader, const std::vector<std::string>& cells);
    // Without a reader (tests, texts already split).
    TableRow(std::string source, int line, const std::vector<std::string>& cells);
    // The row refers to the cells: they must outlive it.
    TableRow(const TableReader&, std::vector<std::string_view>&&) = delete;
    TableRow(const TableReader&, std::vector<std::string>&&) = delete;
    TableRow(std::string, int, std::vector<std::string>&&) = delete;
    TableRow(const TableRow&) = delete;
    TableRow& operator=(const TableRow&) = delete;

    int Count() const { return static_cast<int>(cells_.size()); }

    // Optional white space, optional sign, digits: anything else (an empty cell too) is a
    // format error, out of range an overflow error.
    int32_t Int(int column, engine::SourceLocation site = engine::SourceLocation::current()) const {
        int32_t value;
        if (static_cast<size_t>(column) < cells_.size() && ShortDigits(cells_[static_cast<size_t>(column)], value))
            return value;
        return Number(column, engine::TryParseInt32, &engine::ParseInt32, site);
    }
    int64_t Long(int column, engine::SourceLocation site = engine::SourceLocation::current()) const;
    uint8_t Byte(int column, engine::SourceLocation site = engine::SourceLocation::current()) const;
    int16_t Short(int column, engine::SourceLocation site = engine::SourceLocation::current()) const;
    float Float(int column, engine::SourceLocation site = engine::SourceLocation::current()) const {
        float value;
        if (static_cast<size_t>(column) < cells_.size() && engine::TryParseFloat(cells_[static_cast<size_t>(column)], value))
            return value;
        return Number(column, engine::TryParseFloat, &engine::ParseFloat, site);
    }
    // "True" or "False" in any letter case.
    bool Bool(int column, engine::SourceLocation site = engine::SourceLocation::current()) const;
    // The cell as it stands, a string of its own (taken over by the field it is assigned to).
    std::string Text(int column, engine::SourceLocation site = engine::SourceLocation::current()) const;

    // The member's name exactly as spelled, or its number.
    template <engine::NamedEnum E>
    E Enum(int column, engine::SourceLocation site = engine::SourceLocation::current()) const {
        const std::string_view cell = Cell(column, site);
        if (auto value = engine::EnumParse<E>(cell)) return *value;
        Fail(column, engine::Format("'{0}' is not a member", std::string(cell)), site);
    }

    // Throws TableException for this row (duplicate keys and other table checks).
    [[noreturn]] void Fail(const std::string& reason, engine::SourceLocation site = engine::SourceLocation::current()) const;

private:
    // One to nine digits and nothing else, which cannot overflow: most cells, read here inline.
    // False for any other text, which the full parse then reads.
    static bool ShortDigits(std::string_view cell, int32_t& value) {
        uint64_t magnitude = 0;
        if (cell.empty() || cell.size() > 9 || !engine::TakeDigits(cell, magnitude)) return false;
        value = static_cast<int32_t>(magnitude);
        return true;
    }
    // The cell, or the failure of a column past the row's end.
    std::string_view Cell(int column, const engine::SourceLocation& site) const;
    [[noreturn]] void Fail(int column, const std::string& reason, const engine::SourceLocation& site) const;
    [[noreturn]] void Fail(int column, const engine::Exception& inner, const engine::SourceLocation& site) const;
    // The parse of a cell, its failure named by the row: the quiet parse first.
    template <class T>
    T Number(int column, bool (*tryParse)(std::string_view, T&), T (*parse)(std::string_view),
             const engine::SourceLocation& site) const;

    const std::string& source() const;

    // The reader of the file being read, not owned; none for a row made from text.
    const TableReader* reader_ = nullptr;
    std::string ownSource_;
    int line_;
    // The cells; over the caller's strings when the row was made from strings.
    std::vector<std::string_view> ownCells_;
    std::span<const std::string_view> cells_;
};
