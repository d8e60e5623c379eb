/*
 * Holds the release factors by card kind and title in a list sorted by display order. LoadData
 * appends the rows and then sorts; GetData searches the list from the front, and
 * GetOvrWeightByKind builds on it. Pointers from GetData refer to list elements, so another load
 * or Destroy makes them unusable.
 */
#include "tables/TradeKindOptionTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

#include <algorithm>

const TradeKindOptionData* TradeKindOptionTBL::GetData(int cardKindTID, int cardTitleTID) {
    const TradeKindOptionTBL& table = Inst();
    for (const TradeKindOptionData& data : table.lstData)
        if (data.cardKindTID == cardKindTID && data.cardTitleTID == cardTitleTID) return &data;
    engine::Log::Error(engine::Format("[TBL] {0} :  cardKindTID({1}), cardTitleTID({2})) is not exists!",
                                      table.ToString(), cardKindTID, cardTitleTID));
    return nullptr;
}

// A miss has already been logged by GetData, so the 0 is returned without a second line.
float TradeKindOptionTBL::GetOvrWeightByKind(int cardKindTID, int cardTitleTID) {
    const TradeKindOptionData* data = GetData(cardKindTID, cardTitleTID);
    return data ? data->ovrWeight : 0.0f;
}

std::string TradeKindOptionTBL::ToString() const {
    return engine::Format("TradeKindOptionTBL({0})", static_cast<int>(lstData.size()));
}

bool TradeKindOptionTBL::LoadData(const std::string& path, const std::string& file) {
    bool opened = TableLoad::EachRow(path, file, [this](const TableRow& row) {
        TradeKindOptionData data;
        data.cardKindTID = row.Int(0);
        data.cardTitleTID = row.Int(1);
        data.ovrWeight = row.Float(2);
        data.itemTID = row.Int(3);
        data.sortNo = row.Byte(4);
        lstData.push_back(data);
    });
    // Sorting waits until the rows are in. Orders 2, 1, 1 become 1, 1, 2 with the two equal rows
    // still in file order, which also settles which of two rows with the same kind and title
    // GetData finds.
    std::stable_sort(lstData.begin(), lstData.end(),
                     [](const TradeKindOptionData& a, const TradeKindOptionData& b) { return a.sortNo < b.sortNo; });
    return opened;
}
