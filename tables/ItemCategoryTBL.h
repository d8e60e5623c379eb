#pragma once
// ItemCategoryTBL: item category names in file order (file "ItemCategory"). Not registered: empty in a running game.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class ItemCategoryData {
public:
    int TID = 0;
    std::string categoryName;
};

class ItemCategoryTBL : public Singleton<ItemCategoryTBL>, public ITable {
    friend class Singleton<ItemCategoryTBL>;

public:
    // The first row with that id; none without a log line.
    static const ItemCategoryData* GetData(int TID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "ItemCategory"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<ItemCategoryData> lstData;

private:
    ItemCategoryTBL() = default;
};
