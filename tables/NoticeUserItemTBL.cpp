/*
 * Reads the offered goods row by row into a map by id, taking the 14 cells strictly by position,
 * so a column added in the middle of the file shifts the cells after it.
 */
#include "tables/NoticeUserItemTBL.h"

#include "tables/TableLoad.h"

std::string NoticeUserItemTBL::ToString() const {
    return engine::Format("NoticeUserItemTBL({0})", static_cast<int>(dicData.Size()));
}

bool NoticeUserItemTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        NoticeUserItemData data;
        data.tid = row.Int(0);
        data.month = row.Byte(1);
        data.orderType = row.Byte(2);
        data.orderNo = row.Int(3);
        data.userType = row.Int(4);
        data.userTypeOption = row.Int(5);
        data.itemTID = row.Int(6);
        // The item count and both prices are read as 64-bit numbers, matching their fields.
        data.itemCount = row.Long(7);
        data.salePeriod = row.Int(8);
        data.saleCount = row.Int(9);
        data.saleTagID = row.Int(10);
        data.costType = row.Enum<MoneyType>(11);
        data.costOrgPrice = row.Long(12);
        data.costSalePrice = row.Long(13);
        TableLoad::AddUnique(dicData, data.tid, data, row);
    });
}
