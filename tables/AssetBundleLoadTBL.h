#pragma once
// AssetBundleLoadTBL: interface templates by numeric resource id (file "AssetBundleLoad": tID,
// bundleName, path), so a panel can be named by id alone.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <unordered_map>

class AssetBundleLoadData {
public:
    int tID = 0;
    std::string bundleName;
    std::string path;
};

class AssetBundleLoadTBL : public Singleton<AssetBundleLoadTBL>, public ITable {
    friend class Singleton<AssetBundleLoadTBL>;

public:
    // None, after the error line "[TBL] {0} : id({1}) is not exists!", for a missing id.
    static const AssetBundleLoadData* GetData(int tID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "AssetBundleLoad"); }
    void Destroy() override { dicData.clear(); }
    // A repeated id throws TableException after the rows before it were stored.
    bool LoadData(const std::string& path, const std::string& file);

    std::unordered_map<int, AssetBundleLoadData> dicData;

private:
    AssetBundleLoadTBL() = default;
};
