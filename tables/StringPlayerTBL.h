#pragma once
// StringPlayerTBL: player names by player name id, in three forms, in KOR, ENG and
// JPN only (the CHI and SPA slots stay empty). File "StringPlayer": id; full name KOR, ENG, JPN;
// short name KOR, ENG, JPN; back name (stored in the three slots alike).
#include "common/Singleton.h"
#include "tables/ITable.h"
#include "tables/StringData.h"
#include "tables/StringPlayerType.h"

#include <map>
#include <string>
#include <unordered_map>

class TableReader;

class StringPlayerData {
public:
    // The text of that form and language; empty when the form is missing.
    std::string GetString(StringPlayerType nameType, int language) const;

    std::map<StringPlayerType, StringData> dicStringData;
};

class StringPlayerTBL : public Singleton<StringPlayerTBL>, public ITable {
    friend class Singleton<StringPlayerTBL>;

public:
    // The name text; empty (no log line) when the id is missing.
    static std::string GetString(int id, StringPlayerType nameType, int language);
    static const StringPlayerData* GetData(int id);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "StringPlayer"); }
    void Destroy() override { dicData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::unordered_map<int, StringPlayerData> dicData;

private:
    StringPlayerTBL() = default;
};
