/*
 * Checks how table text becomes rows of cells and how cells become typed values. TableReader opens
 * a file, a resource or an adopted text reader and hands out one line at a time until an empty
 * line or the end. TableRow then converts single cells and raises TableException with the table,
 * line and column. The reader tests write their text to "TBL/Test" or adopt a reader, while the
 * row tests work on cells in memory.
 */
#include "tables/TableReader.h"

#include "engine/core/Text.h"
#include "tables/TableRow.h"
#include "testing/TableFixture.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A small enum for the Enum cell tests, so they don't depend on the kinds of a real table.
ENGINE_ENUM(TestKind, (Batter, 0), (Pitcher, 1))

class TableReaderTest : public testing_support::TableFixture {
protected:
    // Every row of "TBL/Test" holding the text.
    std::vector<std::vector<std::string>> Rows(const std::string& text) {
        PutTable("Test", text);
        TableReader reader;
        EXPECT_TRUE(reader.Open("TBL", "Test"));
        std::vector<std::vector<std::string>> rows;
        // The same vector goes into each read, so cells left over from a longer row would show up
        // in a shorter one after it.
        std::vector<std::string> cells;
        while (reader.ReadLine(cells)) rows.push_back(cells);
        reader.Close();
        return rows;
    }
    using Rows_t = std::vector<std::vector<std::string>>;
};

TEST_F(TableReaderTest, TheFirstEmptyLineEndsTheTable) {
    EXPECT_EQ(Rows("1,a\n2,b\n\n3,c\n"), (Rows_t{{"1", "a"}, {"2", "b"}}));
}

TEST_F(TableReaderTest, AFinalLineBreakAddsNoRow) {
    EXPECT_EQ(Rows("1,a\n2,b\n"), Rows("1,a\n2,b"));
    EXPECT_EQ(Rows("").size(), 0u);
}

TEST_F(TableReaderTest, CrLfAndCrReadLikeLf) {
    Rows_t lf = Rows("1,a\n2,b\n3,c\n");
    EXPECT_EQ(Rows("1,a\r\n2,b\r\n3,c\r\n"), lf);
    EXPECT_EQ(Rows("1,a\r2,b\r3,c"), lf);
    // The second line break ends an empty line, so "2,b" is never reached.
    EXPECT_EQ(Rows("1,a\r\n\r\n2,b"), (Rows_t{{"1", "a"}}));
}

TEST_F(TableReaderTest, MixedLineEndsInOneFileEachEndALine) {
    EXPECT_EQ(Rows("1,a\r\n2,b\r3,c\n4,d\r\n"), (Rows_t{{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}}));
    // LF followed by CR is not one line end: the LF ends the first row, and the CR then ends an
    // empty line, which ends the table.
    EXPECT_EQ(Rows("1,a\n\r2,b"), (Rows_t{{"1", "a"}}));
}

// Long and short lines with commas at every offset within and across eight-byte words, and bytes
// above 0x7F, cut exactly as a plain split cuts them; the cells of one row never leak into the
// next.
TEST_F(TableReaderTest, CellsAreCutAtEveryCommaWhereverItFalls) {
    // The comma is listed twice, so about one byte in five is a cut. The last two bytes are the
    // direct neighbours of the comma's code 0x2C, where an inexact match would cut wrongly.
    const std::string bytes[] = {",", ",", "a", "7", " ", "\xC3", "\xA9", "\xFF", "\x2B", "\x2D"};
    // A fixed seed and wrapping unsigned arithmetic give the same text on every run, so a failure
    // can be repeated. The index is taken from the upper bits because the low bits of such a
    // generator repeat quickly.
    uint32_t state = 12345;
    std::string text;
    Rows_t expected;
    // Lengths start at 1 because an empty line would end the table early. Eight lines for each of
    // 40 lengths make 320 rows.
    for (int length = 1; length <= 40; ++length)
        for (int n = 0; n < 8; ++n) {
            std::string line;
            for (int i = 0; i < length; ++i) {
                state = state * 1103515245u + 12345u;
                line += bytes[(state >> 16) % std::size(bytes)];
            }
            text += line + "\n";
            expected.push_back(engine::Split(line, ','));
        }
    EXPECT_EQ(Rows(text), expected);
}

TEST_F(TableReaderTest, AByteOrderMarkIsNotPartOfTheFirstCell) {
    // The literal is split after the mark because a hex escape takes in all hex digits that
    // follow, and the 7 would become part of it.
    EXPECT_EQ(Rows("\xEF\xBB\xBF" "7,x\n"), (Rows_t{{"7", "x"}}));
}

TEST_F(TableReaderTest, EmptyAndTrailingCellsAreKept) {
    EXPECT_EQ(Rows("5,,x"), (Rows_t{{"5", "", "x"}}));
    EXPECT_EQ(Rows("5,x,"), (Rows_t{{"5", "x", ""}}));
    // Three commas always make four cells, and a line of commas alone is not an empty line.
    EXPECT_EQ(Rows(",,,"), (Rows_t{{"", "", "", ""}}));
}

TEST_F(TableReaderTest, CellsAreNotTrimmedButNumbersAllowSpace) {
    Rows_t rows = Rows(" 7 , two words ");
    ASSERT_EQ(rows.size(), 1u);
    TableRow row("TBL/Test", 1, rows[0]);
    EXPECT_EQ(row.Text(1), " two words ");
    // The spaces stay in the cell, and the number conversion is what accepts them.
    EXPECT_EQ(row.Int(0), 7);
}

TEST_F(TableReaderTest, MissingFileLogsItsPathAndFails) {
    engine::Log::Clear();
    TableReader reader;
    EXPECT_FALSE(reader.Open("TBL", "NoSuchTable"));
    EXPECT_TRUE(LogContains("Table open falied! >> file : TBL/NoSuchTable"));
    std::vector<std::string> cells;
    // After a failed Open there is nothing to read, so ReadLine answers false instead of throwing.
    EXPECT_FALSE(reader.ReadLine(cells));
    EXPECT_FALSE(reader.Open("NoSuchResource"));
    EXPECT_TRUE(LogContains("Table open falied! >> file : NoSuchResource"));
}

// The form with one argument takes the path as it stands, without a folder in front.
TEST_F(TableReaderTest, OpenOfABuiltInResourceByItsPath) {
    TableReader reader;
    ASSERT_TRUE(reader.Open("AppStringTBL"));
    std::vector<std::string> cells;
    EXPECT_TRUE(reader.ReadLine(cells));
    EXPECT_EQ(cells.size(), 6u);
}

TEST_F(TableReaderTest, AClosedReaderReadsNothingAndClosesTwice) {
    PutTable("Test", "1,a\n");
    TableReader reader;
    ASSERT_TRUE(reader.Open("TBL", "Test"));
    reader.Close();
    reader.Close();
    std::vector<std::string> cells;
    EXPECT_FALSE(reader.ReadLine(cells));
    EXPECT_TRUE(cells.empty());
}

// Reading into a string gives the line uncut, but an empty line ends the table here too, so "c" is
// not read.
TEST_F(TableReaderTest, RawLineForm) {
    PutTable("Test", "a,b\n\nc");
    TableReader reader;
    ASSERT_TRUE(reader.Open("TBL", "Test"));
    std::string line;
    EXPECT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "a,b");
    EXPECT_FALSE(reader.ReadLine(line));
}

TEST_F(TableReaderTest, AdoptingAReaderWithAKey) {
    TableReader reader;
    EXPECT_FALSE(reader.Open(std::unique_ptr<TableReader::TextReader>(), "key"));
    EXPECT_TRUE(reader.Open(std::make_unique<TableReader::TextReader>("x"), ""));
    // With a key, the first line must contain it and is used up by the check, so the next read
    // starts at "1,a". A first line without the key, or no line at all, makes Open fail.
    EXPECT_TRUE(reader.Open(std::make_unique<TableReader::TextReader>("has key here\n1,a"), "key"));
    std::vector<std::string> cells;
    EXPECT_TRUE(reader.ReadLine(cells));
    EXPECT_EQ(cells[0], "1");
    EXPECT_FALSE(reader.Open(std::make_unique<TableReader::TextReader>("no match"), "key"));
    EXPECT_FALSE(reader.Open(std::make_unique<TableReader::TextReader>(""), "key"));
}

struct VersionCase {
    const char* text;
    bool hasVersion;
    int version;
    const char* firstCell; // of the first data row, "" for none
};

// Adds the parameter to the existing fixture, so the cases can still use PutTable.
class ReadVersionTest : public TableReaderTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ReadVersionTest, VersionLine) {
    const VersionCase& c = GetParam();
    PutTable("Test", c.text);
    TableReader reader;
    ASSERT_TRUE(reader.Open("TBL", "Test"));
    // Starting at -1 shows that ReadVersion sets 0 when it finds no version line.
    int version = -1;
    EXPECT_EQ(reader.ReadVersion(version), c.hasVersion);
    EXPECT_EQ(version, c.version);
    std::vector<std::string> cells;
    // A first line that is not a version must not be lost: for "12,abc" this read still returns
    // "12".
    bool row = reader.ReadLine(cells);
    EXPECT_EQ(row ? cells[0] : std::string(), c.firstCell);
}

// Names go by position, so this list must keep the order and length of the values below.
std::string VersionCaseName(const ::testing::TestParamInfo<VersionCase>& info) {
    static const char* const names[] = {"Version3", "NoVersion", "ByteOrderMark", "DateVersionCrLf", "LowerCaseVer", "Empty"};
    return names[info.index];
}

// The prefix is case-sensitive: "ver.3" is returned as ordinary data.
INSTANTIATE_TEST_SUITE_P(Cases, ReadVersionTest,
                         ::testing::Values(VersionCase{"Ver.3\n1,a", true, 3, "1"},
                                           VersionCase{"12,abc\n13,d", false, 0, "12"},
                                           VersionCase{"\xEF\xBB\xBF" "12,abc", false, 0, "12"},
                                           VersionCase{"Ver.20191206\r\n5", true, 20191206, "5"},
                                           VersionCase{"ver.3\n1", false, 0, "ver.3"},
                                           VersionCase{"", false, 0, ""}),
                         VersionCaseName);

TEST_F(TableReaderTest, AVersionLineThatIsNotOneIntIsARowError) {
    // Each text starts with "Ver.", so it is taken as a version line and may not fall back to
    // data. The last number is above the int maximum of 2147483647.
    for (const char* text : {"Ver.", "Ver.3,1", "Ver.x", "Ver.99999999999"}) {
        PutTable("Test", text);
        TableReader reader;
        ASSERT_TRUE(reader.Open("TBL", "Test"));
        int version = 0;
        EXPECT_THROW(reader.ReadVersion(version), TableException) << text;
    }
}

struct CellCase {
    const char* cell;
    const char* inner; // the parse failure named in the message
};

// Uses no table fixture, because a TableRow is built straight from cells.
class IntCellErrorTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(IntCellErrorTest, MalformedIntCellsRaise) {
    std::vector<std::string> cells{GetParam().cell};
    // The path and the 4 are only labels for the message; no such file is read.
    TableRow row("TBL/Test", 4, cells);
    try {
        row.Int(0);
        FAIL() << "no failure for '" << GetParam().cell << "'";
    } catch (const TableException& failure) {
        EXPECT_NE(failure.Message().find("TBL/Test line 4 column 0"), std::string::npos) << failure.Message();
        EXPECT_NE(failure.Message().find(GetParam().inner), std::string::npos) << failure.Message();
        EXPECT_NE(failure.Inner().find(GetParam().inner), std::string::npos);
    }
}

// The names match the cases below by index, so both lists must change together.
std::string CellCaseName(const ::testing::TestParamInfo<CellCase>& info) {
    static const char* const names[] = {"Empty", "Fraction", "Letters", "TwoNumbers", "AboveMax", "BelowMin"};
    return names[info.index];
}

// The last two numbers lie one above and one below the int range. They are well-formed, so they
// report an overflow and not a format failure.
INSTANTIATE_TEST_SUITE_P(Cases, IntCellErrorTest,
                         ::testing::Values(CellCase{"", "FormatException"}, CellCase{"1.5", "FormatException"},
                                           CellCase{"abc", "FormatException"}, CellCase{"7 7", "FormatException"},
                                           CellCase{"2147483648", "OverflowException"},
                                           CellCase{"-2147483649", "OverflowException"}),
                         CellCaseName);

TEST(TableRowTest, TypedCells) {
    // -9000000000 needs more than 32 bits, and 255 is the largest byte. Bool ignores case, and an
    // enum cell may hold a name or a number.
    std::vector<std::string> cells{"-9000000000", "255", "0.5", "tRuE", "Pitcher", "0", "1e3"};
    TableRow row("TBL/Test", 1, cells);
    EXPECT_EQ(row.Long(0), -9000000000LL);
    EXPECT_EQ(row.Byte(1), 255);
    EXPECT_FLOAT_EQ(row.Float(2), 0.5f);
    EXPECT_TRUE(row.Bool(3));
    EXPECT_EQ(row.Enum<TestKind>(4), TestKind::Pitcher);
    EXPECT_EQ(row.Enum<TestKind>(5), TestKind::Batter);
    EXPECT_FLOAT_EQ(row.Float(6), 1000.0f);
}

TEST(TableRowTest, RowErrorsCarryTheirSourceLocation) {
    // 256 is one more than a byte can hold, and Catcher is not a TestKind.
    std::vector<std::string> cells{"256", "Catcher", "x"};
    TableRow row("TBL/Test", 2, cells);
    EXPECT_THROW(row.Byte(0), TableException);
    EXPECT_THROW(row.Enum<TestKind>(1), TableException);
    EXPECT_THROW(row.Bool(2), TableException);
    try {
        // Three cells have the indexes 0 to 2, so 3 is the first one past the end.
        row.Text(3);
        FAIL();
    } catch (const TableException& failure) {
        EXPECT_EQ(failure.TypeName(), "TableException");
        EXPECT_NE(failure.Message().find("the row has 3 cells"), std::string::npos);
        // The failure carries the place that asked for the cell, which is this test, so the name
        // must follow if the source file is renamed.
        EXPECT_NE(failure.SiteFile().find("TableReaderTests.cpp"), std::string::npos) << failure.SiteFile();
    }
}

} // namespace
