#pragma once
// FloatListTable: the shared shape of the fixed tuning vectors: one
// float per line (the first cell; further cells ignored), line n being the kind numbered n of the
// table's index enum. A table with an exact count that reads another number of lines keeps
// nothing and reports failure. A lookup past the end logs "[TBL] {0} : rule({1}) find failed!"
// and answers 0; a negative kind throws engine::IndexOutOfRangeException.
#include "engine/core/Enum.h"
#include "tables/ITable.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class FloatListTable : public ITable {
public:
    static constexpr int kAnyCount = -1;

    // "<TableName>(<values held>)".
    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", fileName_); }
    void Destroy() override {
        data.clear();
        Touch();
    }
    bool LoadData(const std::string& path, const std::string& file);
    int Count() const { return static_cast<int>(data.size()); }
    // Rises whenever any such table is loaded or dropped; values worked out from these tables
    // stay good while it holds.
    static uint64_t Generation() { return generation.load(std::memory_order_relaxed); }

    std::vector<float> data;

protected:
    FloatListTable(std::string tableName, std::string fileName, int exactCount)
        : tableName_(std::move(tableName)), fileName_(std::move(fileName)), exactCount_(exactCount) {}
    // The value at index; kindName names the kind in the miss line.
    float Find(int64_t index, const std::string& kindName) const;
    // The value of the kind; its name is written only for the miss line.
    template <class E>
    float Find(E kind) const {
        const auto index = static_cast<int64_t>(kind);
        if (index >= 0 && index < Count()) return data[static_cast<size_t>(index)];
        return Find(index, engine::EnumName(kind));
    }

private:
    static void Touch() { generation.fetch_add(1, std::memory_order_relaxed); }
    static inline std::atomic<uint64_t> generation{0};

    std::string tableName_;
    std::string fileName_;
    int exactCount_;
};
