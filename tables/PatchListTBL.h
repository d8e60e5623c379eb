#pragma once
// PatchListTBL: display data of patch entries (file "PatchList": TID, nameTID, descTID, resIcon).
// Loaded with the other tables; nothing reads it. Not the content server's "PatchList.json".
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <unordered_map>

class PatchListData {
public:
    int TID = 0;
    int nameTID = 0;
    int descTID = 0;
    std::string resIcon;
};

class PatchListTBL : public Singleton<PatchListTBL>, public ITable {
    friend class Singleton<PatchListTBL>;

public:
    // None, after the error line "[TBL] PatchListTBL : TID({1}) is not exists!", for a missing id.
    static const PatchListData* GetData(int tid);
    static const std::unordered_map<int, PatchListData>& GetDicData();

    // The bare class name: the table has no text form of its own.
    std::string ToString() const override { return "PatchListTBL"; }
    bool Initialize() override { return LoadData("TBL", "PatchList"); }
    void Destroy() override { dicData.clear(); }
    // A repeated id throws TableException after the rows before it were stored.
    bool LoadData(const std::string& path, const std::string& file);

    std::unordered_map<int, PatchListData> dicData;

private:
    PatchListTBL() = default;
};
