#pragma once
// TradeKindOptionTBL: the release reward's kind factor and experience item by kind and title
// (file "TradeKindOption"), sorted by display order after the load (equal orders keep file order).
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <cstdint>
#include <string>
#include <vector>

class TradeKindOptionData {
public:
    int cardKindTID = 0;
    int cardTitleTID = 0;
    float ovrWeight = 0.0f;
    int itemTID = 0;
    uint8_t sortNo = 0;
};

class TradeKindOptionTBL : public Singleton<TradeKindOptionTBL>, public ITable {
    friend class Singleton<TradeKindOptionTBL>;

public:
    // The first row in sorted order; miss: "[TBL] {0} :  cardKindTID({1}), cardTitleTID({2})) is not exists!".
    static const TradeKindOptionData* GetData(int cardKindTID, int cardTitleTID);
    // The row's factor; 0 (after the miss line) without a row.
    static float GetOvrWeightByKind(int cardKindTID, int cardTitleTID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "TradeKindOption"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<TradeKindOptionData> lstData;

private:
    TradeKindOptionTBL() = default;
};
