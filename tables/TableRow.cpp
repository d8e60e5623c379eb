/*
 * Reads typed values out of one split table row and reports a bad cell or column as a
 * TableException naming the source and line. The number and bool readers go through Number, which
 * turns to Cell only when the quiet parse gives no value; Text uses Cell alone. The Fail overloads
 * build the message and never return.
 */
#include "tables/TableRow.h"

#include "engine/core/Parse.h"
#include "tables/TableReader.h"

TableRow::TableRow(const TableReader& reader, const std::vector<std::string_view>& cells)
    : reader_(&reader), line_(reader.lineNumber()), cells_(cells) {}

// The views in ownCells_ point at the caller's strings, and cells_ spans ownCells_. Members are
// initialised in declaration order, so ownCells_ must stay declared before cells_.
TableRow::TableRow(const TableReader& reader, const std::vector<std::string>& cells)
    : reader_(&reader), line_(reader.lineNumber()), ownCells_(cells.begin(), cells.end()), cells_(ownCells_) {}

TableRow::TableRow(std::string source, int line, const std::vector<std::string>& cells)
    : ownSource_(std::move(source)), line_(line), ownCells_(cells.begin(), cells.end()), cells_(ownCells_) {}

const std::string& TableRow::source() const { return reader_ ? reader_->source() : ownSource_; }

std::string_view TableRow::Cell(int column, const engine::SourceLocation& site) const {
    // A row of 3 cells accepts columns 0 to 2; column 3 fails with "the row has 3 cells".
    if (column < 0 || column >= Count())
        Fail(column, engine::Format("the row has {0} cells", Count()), site);
    return cells_[static_cast<size_t>(column)];
}

// A cell that parses takes the quiet parse alone; any other runs the throwing parse, whose
// failure (or the missing column) names the row.
template <class T>
T TableRow::Number(int column, bool (*tryParse)(std::string_view, T&), T (*parse)(std::string_view),
                   const engine::SourceLocation& site) const {
    T value{};
    // The range tests must come before the indexing, which on a span checks nothing itself.
    if (column >= 0 && column < Count() && tryParse(cells_[static_cast<size_t>(column)], value)) return value;
    // Kept outside the try, so the failure for a missing column goes straight out instead of
    // reaching the catch below.
    const std::string_view cell = Cell(column, site);
    try {
        return parse(cell);
    } catch (const engine::Exception& failure) {
        Fail(column, failure, site);
    }
}

int64_t TableRow::Long(int column, engine::SourceLocation site) const {
    return Number(column, engine::TryParseInt64, &engine::ParseInt64, site);
}

uint8_t TableRow::Byte(int column, engine::SourceLocation site) const {
    return Number(column, engine::TryParseByte, &engine::ParseByte, site);
}

int16_t TableRow::Short(int column, engine::SourceLocation site) const {
    return Number(column, engine::TryParseInt16, &engine::ParseInt16, site);
}

bool TableRow::Bool(int column, engine::SourceLocation site) const {
    return Number(column, engine::TryParseBool, &engine::ParseBool, site);
}

// Int and Float are inline in the header and call Number from other translation units, where its
// body is not visible, so these two instantiations must exist here. The other types are
// instantiated by their callers above.
template int32_t TableRow::Number(int, bool (*)(std::string_view, int32_t&), int32_t (*)(std::string_view),
                                  const engine::SourceLocation&) const;
template float TableRow::Number(int, bool (*)(std::string_view, float&), float (*)(std::string_view),
                                const engine::SourceLocation&) const;

std::string TableRow::Text(int column, engine::SourceLocation site) const { return std::string(Cell(column, site)); }

void TableRow::Fail(const std::string& reason, engine::SourceLocation site) const {
    throw TableException(engine::Format("[TBL] {0} line {1}: {2}", source(), line_, reason), site);
}

void TableRow::Fail(int column, const std::string& reason, const engine::SourceLocation& site) const {
    throw TableException(engine::Format("[TBL] {0} line {1} column {2}: {3}", source(), line_, column, reason), site);
}

void TableRow::Fail(int column, const engine::Exception& inner, const engine::SourceLocation& site) const {
    throw TableException(
        engine::Format("[TBL] {0} line {1} column {2}: {3}: {4}", source(), line_, column, inner.TypeName(), inner.Message()),
        inner, site);
}
