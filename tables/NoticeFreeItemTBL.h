#pragma once
// NoticeFreeItemTBL: the free items of the to-do list by id (file "NoticeFreeItem").
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <cstdint>
#include <string>

class NoticeFreeItemData {
public:
    int tid = 0;
    uint8_t day = 0;
    uint8_t orderNo = 0;
    int itemTID = 0;
    int64_t itemCount = 0; // read as a 32-bit number
};

class NoticeFreeItemTBL : public Singleton<NoticeFreeItemTBL>, public ITable {
    friend class Singleton<NoticeFreeItemTBL>;

public:
    // None without a log line.
    static const NoticeFreeItemData* GetData(int tid) { return Inst().dicData.Find(tid); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "NoticeFreeItem"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, NoticeFreeItemData> dicData;

private:
    NoticeFreeItemTBL() = default;
};
