#pragma once
// NoticePriorityTBL: the description text of each to-do entry by notification type (file
// "NoticePriority").
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <cstdint>
#include <string>

class NoticePriorityData {
public:
    uint8_t orderNo = 0;
    int orderType = 0;
    int notiStringTID = 0;
};

class NoticePriorityTBL : public Singleton<NoticePriorityTBL>, public ITable {
    friend class Singleton<NoticePriorityTBL>;

public:
    // None without a log line.
    static const NoticePriorityData* GetData(uint8_t orderNo) { return Inst().dicData.Find(orderNo); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "NoticePriority"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<uint8_t, NoticePriorityData> dicData;

private:
    NoticePriorityTBL() = default;
};
