#pragma once
// DefinePartsItemTBL: a reduced copy of the part list (file "DefinePatsItem"). Not registered:
// empty in a running game.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class DefinePartsItemData {
public:
    int TID = 0;
    std::string name;
    int type = 0;
    int race = 0;
    std::string resource;
};

class DefinePartsItemTBL : public Singleton<DefinePartsItemTBL>, public ITable {
    friend class Singleton<DefinePartsItemTBL>;

public:
    // True and the row; false and none without a log line.
    static bool GetData(int tid, const DefinePartsItemData*& row);
    static const engine::OrderedMap<int, DefinePartsItemData>& GetDicData() { return Inst().dicData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "DefinePatsItem"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, DefinePartsItemData> dicData;

private:
    DefinePartsItemTBL() = default;
};
