#pragma once
// ItemKindTBL: item kind names in file order (file "ItemKind"). Not registered: empty in a running game.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class ItemKindData {
public:
    int TID = 0;
    std::string kindName;
};

class ItemKindTBL : public Singleton<ItemKindTBL>, public ITable {
    friend class Singleton<ItemKindTBL>;

public:
    // The first row with that id; none without a log line.
    static const ItemKindData* GetData(int TID);
    int Count() const { return static_cast<int>(lstData.size()); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "ItemKind"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<ItemKindData> lstData;

private:
    ItemKindTBL() = default;
};
