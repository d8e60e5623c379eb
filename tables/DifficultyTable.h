#pragma once
// DifficultyTable: N floats per difficulty level (Match::GameLevel, five levels), line n of the
// file holding kind n with one float cell per file column. A file of fewer than five columns
// gives its last column to the levels above it. A line past N is refused with
// "[TBL] {0} : data({1}) add failed!", once per cell or once per line as the table says.
// Lookups take the level: a kind past the end, or a level outside the five, logs
// "[TBL] {0} : level({1}) config({2}) value is not exists!" and answers 0; a negative kind throws
// engine::IndexOutOfRangeException. Destroy sets every value back to 0.
#include "engine/core/Enum.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/GameLevel.h"
#include "tables/ITable.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>
#include <string_view>

template <engine::NamedEnum E, int N>
class DifficultyTable : public ITable {
public:
    static constexpr int kLevelCount = static_cast<int>(Match::GameLevel::Max);
    static constexpr int kCount = N;

    // "<TableName>(5)": the number of level columns.
    std::string ToString() const override { return engine::Format("{0}({1})", tableName_, kLevelCount); }
    bool Initialize() override { return LoadData("TBL", fileName_); }
    void Destroy() override {
        for (auto& column : data) column.fill(0.0f);
    }

    bool LoadData(const std::string& path, const std::string& file) {
        TableReader reader;
        if (!reader.Open(path, file)) return false;
        // One to five columns; kept local so every index below is known to stay in the array.
        const int columns = std::clamp(fileColumns_, 1, kLevelCount);
        std::vector<std::string_view> cells;
        for (int n = 0; reader.ReadLine(cells); ++n) {
            TableRow row(reader, cells);
            std::array<float, kLevelCount> values{};
            for (int c = 0; c < columns; ++c) values[static_cast<size_t>(c)] = row.Float(c);
            if (n < N) {
                for (int level = 0; level < kLevelCount; ++level)
                    data[static_cast<size_t>(level)][static_cast<size_t>(n)] =
                        values[static_cast<size_t>(std::min(level, columns - 1))];
                continue;
            }
            for (int c = 0; c < (refuseEachCell_ ? columns : 1); ++c)
                engine::Log::Error(engine::Format("[TBL] {0} : data({1}) add failed!", ToString(),
                                                  engine::EnumName(static_cast<E>(n))));
        }
        reader.Close();
        return true;
    }

    // data[level][kind].
    std::array<std::array<float, N>, kLevelCount> data{};

protected:
    // fileColumns: 1 to 5 level columns in the file.
    DifficultyTable(std::string tableName, std::string fileName, int fileColumns, bool refuseEachCell)
        : tableName_(std::move(tableName)), fileName_(std::move(fileName)), fileColumns_(fileColumns),
          refuseEachCell_(refuseEachCell) {}

    float Find(int level, int kind) const {
        if (kind < 0) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
        if (kind < N && level >= 0 && level < kLevelCount)
            return data[static_cast<size_t>(level)][static_cast<size_t>(kind)];
        engine::Log::Error(engine::Format("[TBL] {0} : level({1}) config({2}) value is not exists!", ToString(),
                                          engine::EnumName(static_cast<Match::GameLevel>(level)),
                                          engine::EnumName(static_cast<E>(kind))));
        return 0.0f;
    }

private:
    std::string tableName_;
    std::string fileName_;
    int fileColumns_;
    bool refuseEachCell_;
};
