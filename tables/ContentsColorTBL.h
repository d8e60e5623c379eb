#pragma once
// ContentsColorTBL: the palette of interface colours by colour id (file "ContentsColor": TID,
// name, red, green, blue; alpha always 1), kept in file order. So far only what the colour
// registry reads: the whole row set.
#include "app/Singleton.h"
#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class ContentsColorData {
public:
    int TID = 0;
    std::string name;
    engine::Color color{1, 1, 1, 1};
};

class ContentsColorTBL : public Singleton<ContentsColorTBL>, public ITable {
    friend class Singleton<ContentsColorTBL>;

public:
    // Every row by colour id, enumerated in file order; empty before the table has loaded.
    static const engine::OrderedMap<int, ContentsColorData>& GetDicData() { return Inst().dicData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "ContentsColor"); }
    void Destroy() override { dicData.Clear(); }
    // A repeated id throws TableException after the rows before it were stored.
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, ContentsColorData> dicData;

private:
    ContentsColorTBL() = default;
};
