#pragma once
// RulePackageTBL: package contents by id (file "RulePackage", 32 cells): up to ten entries of
// kind (1 item, 2 card), id and count. Display data.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <cstdint>
#include <string>
#include <vector>

class RulePackageItemInfo {
public:
    uint8_t packageKind = 0;
    int packageTID = 0;
    int64_t packageCount = 0;
};

class RulePackageData {
public:
    int TID = 0;
    // Entries with id 0 are not kept.
    std::vector<RulePackageItemInfo> lstPackageInfo;
};

class RulePackageTBL : public Singleton<RulePackageTBL>, public ITable {
    friend class Singleton<RulePackageTBL>;

public:
    // None without a log line.
    static const RulePackageData* GetData(int TID) { return Inst().dicData.Find(TID); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RulePackage"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, RulePackageData> dicData;

private:
    RulePackageTBL() = default;
};
