#pragma once
// StadiumTBL: the ballparks, file "Stadium" (22 columns), by id and in file order. A duplicate
// id fails the load.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"
#include "tables/StadiumData.h"

#include <string>
#include <vector>

class StadiumTBL : public Singleton<StadiumTBL>, public ITable {
    friend class Singleton<StadiumTBL>;

public:
    // The stadium; none after "[TBL] {0} : stadium({1}) is not exists!".
    static const StadiumData* GetData(int tid);
    static const engine::OrderedMap<int, StadiumData>& GetDicData() { return Inst().dicData; }
    static const std::vector<const StadiumData*>& GetListData() { return Inst().listData; }
    // A new list of the ids of the stadiums that can be chosen, in file order.
    static std::vector<int> GetUsableStadiumTIDs();
    // The first stadium in file order that can be chosen; none without one.
    static const StadiumData* GetFirstUsedData();

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "Stadium"); }
    // Empties the list as well as the dictionary, so a reload lists every stadium once.
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, StadiumData> dicData;
    std::vector<const StadiumData*> listData;

private:
    StadiumTBL() = default;
};
