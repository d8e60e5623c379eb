#pragma once
// FixedVectorTable: a tuning vector of exactly N values addressed by the kinds of an index enum,
// created with zeros. Two file layouts:
//   FirstLine       - only the first line is read, cell n for kind n; a cell past N is refused
//                     with "[TBL] {0} : data({1}) add failed!" (the load goes on);
//   OneValuePerLine - the first cell of line n for kind n; lines past N are ignored.
// A kind the file does not reach keeps 0. A lookup past the end logs
// "[TBL] {0} : type({1}) find failed!" and answers 0; a negative kind throws
// engine::IndexOutOfRangeException. Destroy sets every value back to 0, so a reload never keeps
// values of an earlier file.
#include "engine/core/Enum.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/ITable.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

#include <array>
#include <string>
#include <type_traits>
#include <vector>
#include <string_view>

enum class FixedVectorLayout { FirstLine, OneValuePerLine };

template <engine::NamedEnum E, class T, int N>
class FixedVectorTable : public ITable {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, int>);

public:
    static constexpr int kCount = N;

    // "<TableName>(N)".
    std::string ToString() const override { return engine::Format("{0}({1})", tableName_, N); }
    bool Initialize() override { return LoadData("TBL", fileName_); }
    void Destroy() override { data.fill(T{}); }

    bool LoadData(const std::string& path, const std::string& file) {
        TableReader reader;
        if (!reader.Open(path, file)) return false;
        std::vector<std::string_view> cells;
        if (layout_ == FixedVectorLayout::FirstLine) {
            if (reader.ReadLine(cells)) {
                TableRow row(reader, cells);
                for (int i = 0; i < row.Count(); ++i) {
                    T value = Parse(row, i);
                    if (i < N)
                        data[static_cast<size_t>(i)] = value;
                    else
                        engine::Log::Error(
                            engine::Format("[TBL] {0} : data({1}) add failed!", ToString(), KindName(i)));
                }
            }
        } else {
            for (int n = 0; reader.ReadLine(cells); ++n) {
                if (n >= N) continue;
                data[static_cast<size_t>(n)] = Parse(TableRow(reader, cells), 0);
            }
        }
        reader.Close();
        return true;
    }

    std::array<T, N> data{};

protected:
    FixedVectorTable(std::string tableName, std::string fileName, FixedVectorLayout layout)
        : tableName_(std::move(tableName)), fileName_(std::move(fileName)), layout_(layout) {}

    T Find(int kind) const {
        if (kind < 0) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
        if (kind < N) return data[static_cast<size_t>(kind)];
        engine::Log::Error(engine::Format("[TBL] {0} : type({1}) find failed!", ToString(), KindName(kind)));
        return T{};
    }

private:
    static std::string KindName(int kind) { return engine::EnumName(static_cast<E>(kind)); }
    static T Parse(const TableRow& row, int column) {
        if constexpr (std::is_same_v<T, float>)
            return row.Float(column);
        else
            return row.Int(column);
    }

    std::string tableName_;
    std::string fileName_;
    FixedVectorLayout layout_;
};
