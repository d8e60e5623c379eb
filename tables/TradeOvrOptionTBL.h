#pragma once
// TradeOvrOptionTBL: the release reward's overall factor by band of overall rating, in file
// order (file "TradeOvrOption").
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class TradeOvrOptionData {
public:
    int ovrMin = 0;
    int ovrMax = 0;
    float ovrWeight = 0.0f;
};

class TradeOvrOptionTBL : public Singleton<TradeOvrOptionTBL>, public ITable {
    friend class Singleton<TradeOvrOptionTBL>;

public:
    // The first band holding the overall (both ends inclusive); miss:
    // "[TBL] {0} :  PlayerOvr({1}) is not exists!" and 0.
    static float GetOvrWeightByOvr(int playerOvr);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "TradeOvrOption"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<TradeOvrOptionData> lstData;

private:
    TradeOvrOptionTBL() = default;
};
