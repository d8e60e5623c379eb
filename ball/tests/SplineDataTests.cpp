// The spline tables file: the shipped tables, the byte layout read back, and files of the wrong
// size refused with the tables kept.
#include "ball/SplineData.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace {

using SplineDataTest = testing_support::TableFixture;

// The tables in file order with their sizes.
struct Table {
    // Shown through SCOPED_TRACE, so a failed check inside a loop over the tables says which table
    // it was on.
    const char* name;
    // Chooses the getter in Get: true asks GetPositionData, false asks GetRapGTable.
    bool position;
    int index;  // pos 0 .. 3 or dim 4 .. 10
    // Counted in floats, not bytes. A rapGTable of dimension d is a d x d matrix, so dimension 7
    // has 49.
    size_t size;
};
// The order matters: TheTablesAreReadInFileOrder adds up these sizes to find where each table
// starts. The sum is 4 x 257 + 371 = 1399 floats, or 5596 bytes.
const Table kTables[] = {{"SPPosition0", true, 0, 257}, {"SPPosition1", true, 1, 257}, {"SPPosition2", true, 2, 257},
                         {"SPPosition3", true, 3, 257}, {"rapGTable4", false, 4, 16},  {"rapGTable5", false, 5, 25},
                         {"rapGTable6", false, 6, 36},  {"rapGTable7", false, 7, 49},  {"rapGTable8", false, 8, 64},
                         {"rapGTable9", false, 9, 81},  {"rapGTable10", false, 10, 100}};

// Passes on the getter's null for an index out of range, so a caller that dereferences must use an
// index from kTables or test first.
const std::vector<float>* Get(const SplineData& data, const Table& table) {
    return table.position ? data.GetPositionData(table.index) : data.GetRapGTable(table.index);
}

// The file whose n-th float is n, little-endian.
std::vector<uint8_t> Counting(size_t bytes) {
    std::vector<uint8_t> out;
    for (size_t n = 0; out.size() < bytes; ++n) {
        // Whole numbers this small are exact as floats, so the values read back can be compared
        // with EXPECT_EQ. The shifts put the low byte first on any host.
        const uint32_t bits = std::bit_cast<uint32_t>(static_cast<float>(n));
        // The size is tested per byte as well, so a length that is no multiple of four ends inside
        // a float: DataSize - 1 leaves three bytes of the last one.
        for (int k = 0; k < 4 && out.size() < bytes; ++k) out.push_back(static_cast<uint8_t>(bits >> (8 * k)));
    }
    return out;
}

TEST_F(SplineDataTest, TheShippedTablesAreTheCubicWeightsAndTheInterpolationInverses) {
    SplineData data;
    ASSERT_TRUE(data.Initialize());
    for (const Table& table : kTables) {
        SCOPED_TRACE(table.name);
        // An ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(Get(data, table), nullptr);
        EXPECT_EQ(Get(data, table)->size(), table.size);
    }
    // The four weights cover the unit: each in [0, 2/3], together 1; at t = 0 they are 1/6, 4/6, 1/6, 0.
    for (int i = 0; i <= SplineData::SPL_WEIGHT; ++i) {
        float sum = 0;
        for (int pos = 0; pos < 4; ++pos) {
            // The same entry i is taken from all four tables, since the weights that add up to 1
            // belong to one value of t.
            const float w = (*data.GetPositionData(pos))[static_cast<size_t>(i)];
            EXPECT_GE(w, 0.0f);
            EXPECT_LE(w, 2.0f / 3 + 1e-6f);
            sum += w;
        }
        EXPECT_NEAR(sum, 1.0f, 1e-5f) << i;
    }
    EXPECT_NEAR(data.SPPosition1[0], 4.0f / 6, 1e-6f);
    // The last entry is t = 1, where the weights are those of t = 0 moved on by one table: 0, 1/6,
    // 4/6, 1/6.
    EXPECT_NEAR(data.SPPosition3[256], 1.0f / 6, 1e-6f);
    // G x M = I, M the interpolation matrix with its end points held.
    for (int d = 4; d <= 10; ++d) {
        SCOPED_TRACE(d);
        const std::vector<float>& g = *data.GetRapGTable(d);
        // Element (r, c) of M. The first and last rows are rows of the identity; for d = 4, row 1
        // is 1/6, 4/6, 1/6, 0.
        auto m = [d](int r, int c) {
            if (r == 0 || r == d - 1) return r == c ? 1.0f : 0.0f;
            return c == r ? 4.0f / 6 : (c == r - 1 || c == r + 1) ? 1.0f / 6 : 0.0f;
        };
        for (int r = 0; r < d; ++r)
            for (int c = 0; c < d; ++c) {
                float v = 0;
                // Row r of G times column c of M; G is stored row by row, so its element (r, k) is
                // at r * d + k.
                for (int k = 0; k < d; ++k) v += g[static_cast<size_t>(r * d + k)] * m(k, c);
                EXPECT_NEAR(v, r == c ? 1.0f : 0.0f, 1e-5f) << r << "," << c;
            }
    }
}

TEST_F(SplineDataTest, TheTablesAreReadInFileOrder) {
    SplineData data;
    // Each float equals its own place in the file, so a table's first value is its offset:
    // SPPosition1 must run from 257 to 513, and rapGTable4 from 1028 to 1043.
    ASSERT_TRUE(data.ReadSplineData(Counting(SplineData::DataSize)));
    size_t first = 0;
    for (const Table& table : kTables) {
        SCOPED_TRACE(table.name);
        const std::vector<float>& values = *Get(data, table);
        ASSERT_EQ(values.size(), table.size);
        EXPECT_EQ(values.front(), static_cast<float>(first));
        EXPECT_EQ(values.back(), static_cast<float>(first + table.size - 1));
        first += table.size;
    }
    EXPECT_EQ(first * sizeof(float), static_cast<size_t>(SplineData::DataSize));
}

TEST_F(SplineDataTest, AFileOfTheWrongSizeIsRefusedAndTheTablesKept) {
    const struct {
        const char* what;
        size_t bytes;
    } cases[] = {{"empty", 0}, {"one byte short", SplineData::DataSize - 1}, {"one float long", SplineData::DataSize + 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SplineData data;
        ASSERT_TRUE(data.Initialize());
        // A copy, since a reference would compare the table with itself after the refused read.
        const std::vector<float> before = data.rapGTable7;
        EXPECT_FALSE(data.ReadSplineData(Counting(c.bytes)));
        EXPECT_TRUE(LogContains("SPLData holds"));
        EXPECT_EQ(data.rapGTable7, before);
        EXPECT_EQ(data.SPPosition2.size(), 257u);
    }
}

TEST_F(SplineDataTest, WithoutTheFileTheTablesStaySizedAndEmpty) {
    RemoveTable("SPLData");
    SplineData data;
    // A missing file does not fail Initialize: the tables keep their sizes and hold zeros. The
    // explicit read below does report false.
    EXPECT_TRUE(data.Initialize());
    EXPECT_TRUE(LogContains("SPLData is missing"));
    EXPECT_EQ(data.rapGTable10, std::vector<float>(100, 0.0f));
    EXPECT_FALSE(data.ReadSplineData());
}

TEST_F(SplineDataTest, TablesOutsideTheRangesAreNoneAndClearDropsAll) {
    SplineData data;
    ASSERT_TRUE(data.Initialize());
    // One index just below and one just above each valid range, 0 to 3 here and 4 to 10 for the
    // dimensions.
    for (int pos : {-1, 4}) EXPECT_EQ(data.GetPositionData(pos), nullptr) << pos;
    for (int dim : {3, 11}) EXPECT_EQ(data.GetRapGTable(dim), nullptr) << dim;
    data.Clear();
    // After Clear the getters must still give a pointer, now to an empty vector; Get is
    // dereferenced here without a test.
    for (const Table& table : kTables) EXPECT_TRUE(Get(data, table)->empty()) << table.name;
}

} // namespace
