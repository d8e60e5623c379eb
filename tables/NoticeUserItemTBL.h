/*
 * Holds one record for each offer in a map by id; LoadData fills it, GetData searches it and
 * Destroy empties it, which ends the life of the pointers handed out.
 */
#pragma once
// NoticeUserItemTBL: the goods offered to the user in the to-do list by id (file
// "NoticeUserItem", 14 cells).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"
#include "tables/MoneyType.h"

#include <cstdint>
#include <string>

class NoticeUserItemData {
public:
    int tid = 0;
    uint8_t month = 0;
    uint8_t orderType = 0;
    int orderNo = 0;
    int userType = 0;
    int userTypeOption = 0;
    int itemTID = 0;
    int64_t itemCount = 0;
    int salePeriod = 0;
    int saleCount = 0;
    int saleTagID = 0;
    // Max is the value after the last currency, so a record not yet filled names no real currency,
    // whereas 0 would mean Gold.
    MoneyType costType = MoneyType::Max;
    // The prices are in the currency named by costType.
    int64_t costOrgPrice = 0;
    int64_t costSalePrice = 0;
};

class NoticeUserItemTBL : public Singleton<NoticeUserItemTBL>, public ITable {
    friend class Singleton<NoticeUserItemTBL>;

public:
    // None without a log line.
    static const NoticeUserItemData* GetData(int tid) { return Inst().dicData.Find(tid); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "NoticeUserItem"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, NoticeUserItemData> dicData;

private:
    NoticeUserItemTBL() = default;
};
