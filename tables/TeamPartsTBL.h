#pragma once
// TeamPartsTBL: the team kits by kit id (file "TeamParts", 69 columns): undershirts and uniforms
// per body type, spikes, helmets, bats, caps, gloves, catcher gear, dugout texture and fonts.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"
#include "tables/TeamParts.h"

#include <array>
#include <string>

class TeamPartsData {
public:
    // Copies the name, year, club, dugout and part records, and the id unless refreshing.
    void Copy(const TeamPartsData& src, bool isRefresh);

    int TID = 0;
    std::string name;
    int year = 0;
    int groupTID = 0;
    std::string res_dugout;
    TeamPartsCommon common;
    TeamPartsBatter batter;
    TeamPartsDefense defense;
    TeamPartsCatcher catcher;
    std::array<TeamPartsUniform, 4> uniform{}; // by body type
    std::string nameFont;
    std::string frontNumberFont;
    std::string backNumberFont;
    bool useBackName = false;
    bool useFrontName = false;
};

class TeamPartsTBL : public Singleton<TeamPartsTBL>, public ITable {
    friend class Singleton<TeamPartsTBL>;

public:
    // Miss: "[TBL] {0} : parts({1}) is not exists!".
    static const TeamPartsData* GetData(int tid);
    static const engine::OrderedMap<int, TeamPartsData>& GetDicData() { return Inst().dicData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "TeamParts"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, TeamPartsData> dicData;

private:
    TeamPartsTBL() = default;
};
