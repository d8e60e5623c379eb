#pragma once
// ShopCategoryTBL: shop categories (file "ShopCategory") by kind, each kind's list in file order,
// and all rows in file order. Not registered: empty in a running game.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class ShopCategoryData {
public:
    ENGINE_ENUM_IN_CLASS(Kind, int, (Hit, 1), (Main, 2), (MyClub, 3))

    Kind kind() const { return static_cast<Kind>(kindTID); }

    int TID = 0;
    int kindTID = 0;
    std::string name;
    std::string rescName;
    bool isNotification = false;
};

class ShopCategoryTBL : public Singleton<ShopCategoryTBL>, public ITable {
    friend class Singleton<ShopCategoryTBL>;

public:
    // Miss: "[TBL] {0} : Kind TID ({1}) is not exists!".
    static const std::vector<ShopCategoryData>* GetList(int kindTID);
    // Miss: "[TBL] {0} : First Category Data is not exists!".
    static const ShopCategoryData* GetFirstData(int kindTID);
    // Miss: "[TBL] {0} : Category TID ({1}) is not exists!".
    static const ShopCategoryData* GetData(int kindTID, int categoryTID);
    // The first row of the file.
    static const ShopCategoryData* GetDefaultData();
    void AddData(const ShopCategoryData* data);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "ShopCategory"); }
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, std::vector<ShopCategoryData>> dicData;
    std::vector<ShopCategoryData> lst;

private:
    ShopCategoryTBL() = default;
};
