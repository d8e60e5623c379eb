#pragma once
// UniformListTBL: the home and away kits of each uniform id (file "UniformList").
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class UniformListData {
public:
    int TID = 0;
    int uniformName = 0; // name text id
    int descriptionTID = 0;
    int homeTID = 0;     // TeamPartsTBL kit ids
    int awayTID = 0;
    std::string icon;
};

class UniformListTBL : public Singleton<UniformListTBL>, public ITable {
    friend class Singleton<UniformListTBL>;

public:
    // Miss: "[TBL] {0} : TID({1}) is not exists!".
    static const UniformListData* GetData(int tid);
    // The first pair in file order naming the kit as home or away; none without a log line.
    static const UniformListData* GetData_TeamPartsTID(int teamPartsTID);
    static const engine::OrderedMap<int, UniformListData>& GetDicData() { return Inst().dicData; }

    std::string ToString() const override { return "UniformListTBL"; }
    bool Initialize() override { return LoadData("TBL", "UniformList"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, UniformListData> dicData;

private:
    UniformListTBL() = default;
};
