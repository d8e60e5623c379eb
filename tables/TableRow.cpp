#include "tables/TableRow.h"

#include "engine/core/Parse.h"
#include "tables/TableReader.h"

TableRow::TableRow(const TableReader& reader, const std::vector<std::string>& cells)
    : reader_(&reader), line_(reader.lineNumber()), cells_(cells) {}

TableRow::TableRow(std::string source, int line, const std::vector<std::string>& cells)
    : ownSource_(std::move(source)), line_(line), cells_(cells) {}

const std::string& TableRow::source() const { return reader_ ? reader_->source() : ownSource_; }

template <class Parse>
auto TableRow::ParseCell(int column, Parse parse, const std::source_location& site) const {
    const std::string& cell = Text(column, site);
    try {
        return parse(cell);
    } catch (const engine::Exception& failure) {
        Fail(column, failure, site);
    }
}

// A cell that parses takes the quiet parse alone; any other runs the throwing parse, whose
// failure (or the missing column) names the row.
template <class T, class Parse>
T TableRow::Number(int column, bool (*tryParse)(std::string_view, T&), Parse parse,
                   const std::source_location& site) const {
    T value{};
    if (column >= 0 && column < Count() && tryParse(cells_[static_cast<size_t>(column)], value)) return value;
    return ParseCell(column, parse, site);
}

int32_t TableRow::Int(int column, std::source_location site) const {
    return Number(column, engine::TryParseInt32, [](const std::string& c) { return engine::ParseInt32(c); }, site);
}

int64_t TableRow::Long(int column, std::source_location site) const {
    return Number(column, engine::TryParseInt64, [](const std::string& c) { return engine::ParseInt64(c); }, site);
}

uint8_t TableRow::Byte(int column, std::source_location site) const {
    return Number(column, engine::TryParseByte, [](const std::string& c) { return engine::ParseByte(c); }, site);
}

int16_t TableRow::Short(int column, std::source_location site) const {
    return Number(column, engine::TryParseInt16, [](const std::string& c) { return engine::ParseInt16(c); }, site);
}

float TableRow::Float(int column, std::source_location site) const {
    return Number(column, engine::TryParseFloat, [](const std::string& c) { return engine::ParseFloat(c); }, site);
}

bool TableRow::Bool(int column, std::source_location site) const {
    return Number(column, engine::TryParseBool, [](const std::string& c) { return engine::ParseBool(c); }, site);
}

const std::string& TableRow::Text(int column, std::source_location site) const {
    if (column < 0 || column >= Count())
        Fail(column, engine::Format("the row has {0} cells", Count()), site);
    return cells_[static_cast<size_t>(column)];
}

void TableRow::Fail(const std::string& reason, std::source_location site) const {
    throw TableException(engine::Format("[TBL] {0} line {1}: {2}", source(), line_, reason), site);
}

void TableRow::Fail(int column, const std::string& reason, const std::source_location& site) const {
    throw TableException(engine::Format("[TBL] {0} line {1} column {2}: {3}", source(), line_, column, reason), site);
}

void TableRow::Fail(int column, const engine::Exception& inner, const std::source_location& site) const {
    throw TableException(
        engine::Format("[TBL] {0} line {1} column {2}: {3}: {4}", source(), line_, column, inner.TypeName(), inner.Message()),
        inner, site);
}
