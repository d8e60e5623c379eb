// A table file through TableReader and TableRow, against a reference reading: the lines (a
// byte-order mark skipped, LF, CR LF and CR, the table ending at the first empty line), the
// cells cut at every comma in both row forms, the version line, and typed reads of the first
// cells against a plain parse of the number rules. A leading byte picks how the text is read:
// bit 0 with a version line, bit 1 as strings, the bits above the typed read.
// Slow: about 350 inputs/s in the sanitizer replay. The one refused read an input makes throws
// twice, and every engine exception symbolizes its stack trace when made (dladdr over the
// program's symbols), about a millisecond each here.
#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ReferenceNumbers.h"
#include "tables/TableException.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Lines of the text; the final line break adds none.
std::vector<std::string> ReferenceLines(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> Cut(const std::string& line) {
    std::vector<std::string> cells(1);
    for (char c : line) {
        if (c == ',') cells.emplace_back();
        else cells.back() += c;
    }
    return cells;
}

// Rows from `first` until the end or the first empty line.
Rows ReferenceRows(const std::vector<std::string>& lines, size_t first) {
    Rows rows;
    for (size_t i = first; i < lines.size() && !lines[i].empty(); ++i) rows.push_back(Cut(lines[i]));
    return rows;
}

// Whether the reference takes the cell for the typed read `kind`.
bool Takes(const std::string& cell, int kind) {
    switch (kind) {
    case 0: return orv3fuzz::ReferenceInteger(cell, INT32_MIN, INT32_MAX).has_value();
    case 1: return orv3fuzz::ReferenceInteger(cell, INT64_MIN, INT64_MAX).has_value();
    case 2: return orv3fuzz::ReferenceInteger(cell, INT16_MIN, INT16_MAX).has_value();
    case 3: return orv3fuzz::ReferenceInteger(cell, 0, UINT8_MAX).has_value();
    case 4: return orv3fuzz::ReferenceFloating<float>(cell).has_value();
    default: {
        std::string lower(orv3fuzz::Trim(cell));
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return lower == "true" || lower == "false";
    }
    }
}

// One typed read of a cell the reference takes: the reference's value, never a failure.
void CheckTaken(const TableRow& row, int column, const std::string& cell, int kind) {
    try {
        switch (kind) {
        case 0: ORV3_FUZZ_CHECK(row.Int(column) == *orv3fuzz::ReferenceInteger(cell, INT32_MIN, INT32_MAX), "Int differs"); break;
        case 1: ORV3_FUZZ_CHECK(row.Long(column) == *orv3fuzz::ReferenceInteger(cell, INT64_MIN, INT64_MAX), "Long differs"); break;
        case 2: ORV3_FUZZ_CHECK(row.Short(column) == *orv3fuzz::ReferenceInteger(cell, INT16_MIN, INT16_MAX), "Short differs"); break;
        case 3: ORV3_FUZZ_CHECK(row.Byte(column) == *orv3fuzz::ReferenceInteger(cell, 0, UINT8_MAX), "Byte differs"); break;
        case 4:
            ORV3_FUZZ_CHECK(orv3fuzz::SameFloating(row.Float(column), *orv3fuzz::ReferenceFloating<float>(cell)),
                            "Float differs from the reference parse");
            break;
        default: {
            const std::string_view flag = orv3fuzz::Trim(cell);
            ORV3_FUZZ_CHECK(row.Bool(column) == (flag.size() == 4), "Bool differs from the reference parse");  // "true"
            break;
        }
        }
    } catch (const TableException&) {
        ORV3_FUZZ_CHECK(false, "a cell the reference takes was refused");
    }
}

// One typed read that must fail the row (a cell the reference refuses, or a column past the end).
void CheckRefused(const TableRow& row, int column, int kind) {
    try {
        switch (kind) {
        case 0: (void)row.Int(column); break;
        case 1: (void)row.Long(column); break;
        case 2: (void)row.Short(column); break;
        case 3: (void)row.Byte(column); break;
        case 4: (void)row.Float(column); break;
        default: (void)row.Bool(column); break;
        }
    } catch (const TableException&) {
        return;
    }
    ORV3_FUZZ_CHECK(false, "a cell the reference refuses was read");
}

constexpr const char* kFile = "FuzzTable";

void PutText(std::string_view text) {
    engine::Resources::Register(std::string("TBL/") + kFile, std::make_unique<engine::TextAsset>(kFile, std::string(text)));
}

} // namespace

ORV3_FUZZ_TARGET(TableFile) {
    if (size == 0 || size > orv3fuzz::kMaxInput) return 0;
    orv3fuzz::EnsureEngine();
    orv3fuzz::ClearLog();
    const uint8_t mode = data[0];
    const std::string_view text = orv3fuzz::Text(data + 1, size - 1);
    const std::vector<std::string> lines = ReferenceLines(text);

    // The version line, when asked for, then the rows.
    size_t first = 0;
    std::optional<int> version;
    bool badVersion = false;
    const bool readVersion = mode & 1;
    if (readVersion && !lines.empty() && lines[0].compare(0, 4, "Ver.") == 0) {
        first = 1;
        const std::string rest = lines[0].substr(4);
        auto value = rest.find(',') == std::string::npos ? orv3fuzz::ReferenceInteger(rest, INT32_MIN, INT32_MAX) : std::nullopt;
        if (value) version = static_cast<int>(*value);
        else badVersion = true;
    }
    const Rows expected = ReferenceRows(lines, first);

    PutText(text);
    TableReader reader;
    ORV3_FUZZ_CHECK(reader.Open("TBL", kFile), "a registered table did not open");
    if (readVersion) {
        int got = -1;
        try {
            const bool found = reader.ReadVersion(got);
            ORV3_FUZZ_CHECK(!badVersion, "a bad version line was taken");
            ORV3_FUZZ_CHECK(found == (first == 1) && got == version.value_or(0), "version differs from the reference");
        } catch (const TableException&) {
            ORV3_FUZZ_CHECK(badVersion, "a good version line was refused");
            return 0;
        }
    }
    const bool asStrings = mode & 2;
    std::vector<std::string_view> views;
    std::vector<std::string> strings;
    size_t rowIndex = 0;
    int cellsChecked = 0;
    const int kind = (mode >> 2) % 6;
    bool refusalTried = false;
    for (;;) {
        const bool more = asStrings ? reader.ReadLine(strings) : reader.ReadLine(views);
        if (!more) break;
        ORV3_FUZZ_CHECK(rowIndex < expected.size(), "more rows than the reference");
        const std::vector<std::string>& want = expected[rowIndex];
        const size_t count = asStrings ? strings.size() : views.size();
        ORV3_FUZZ_CHECK(count == want.size(), "cell count differs from the reference");
        for (size_t c = 0; c < count; ++c)
            ORV3_FUZZ_CHECK((asStrings ? std::string_view(strings[c]) : views[c]) == want[c], "cell differs from the reference");
        ORV3_FUZZ_CHECK(reader.lineNumber() == static_cast<int>(first + rowIndex + 1), "line number is off");
        std::optional<TableRow> row;
        if (asStrings) row.emplace(reader, strings);
        else row.emplace(reader, views);
        for (size_t c = 0; c < count; ++c)
            ORV3_FUZZ_CHECK(row->Text(static_cast<int>(c)) == want[c], "Text is not the cell");
        // Typed reads of the kind the mode picks, of the first cells. A refusal throws with a
        // stack trace (about a millisecond here), so one refused read an input is tried: the
        // first cell the reference refuses, else the column past the first row's end.
        for (size_t c = 0; c < count && cellsChecked < 16; ++c, ++cellsChecked) {
            if (Takes(want[c], kind)) CheckTaken(*row, static_cast<int>(c), want[c], kind);
            else if (!refusalTried) CheckRefused(*row, static_cast<int>(c), kind), refusalTried = true;
        }
        if (!refusalTried) CheckRefused(*row, static_cast<int>(count), kind), refusalTried = true;
        ++rowIndex;
    }
    ORV3_FUZZ_CHECK(rowIndex == expected.size(), "fewer rows than the reference");
    reader.Close();
    return 0;
}
