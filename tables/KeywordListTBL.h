#pragma once
// KeywordListTBL: keywords by id (file "KeywordList": TID, keyword). Not in the table
// registry's load list.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <unordered_map>

class KeywordListData {
public:
    int TID = 0;
    std::string keyword;
};

class KeywordListTBL : public Singleton<KeywordListTBL>, public ITable {
    friend class Singleton<KeywordListTBL>;

public:
    // Empty for id 0 (no log line) and for a missing id (after an error line).
    static std::string GetKeyward(int tid);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "KeywordList"); }
    void Destroy() override { dicData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::unordered_map<int, KeywordListData> dicData;

private:
    KeywordListTBL() = default;
};
