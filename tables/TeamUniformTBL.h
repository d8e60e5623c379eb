/*
 * Declares the record for one row of the older kit file and the singleton table that holds such
 * records by id. Initialize fills the table through LoadData, GetData and GetDicData read it, and
 * Destroy empties it. Pointers from GetData refer to records in dicData, so they must not be used
 * after Destroy.
 */
#pragma once
// TeamUniformTBL: the older description of team kits (file "TeamUniform", 37 columns).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class TeamUniformData {
public:
    // Key of the record in dicData.
    int teamTID = 0;
    std::string szTeamName;
    int nYear = 0;
    int teamGroupTID = 0;
    std::string szDugOut;
    int nUnderShirtLongL = 0;
    int nUnderShirtLongR = 0;
    int nUnderShirtHalf = 0;
    int nCap1 = 0;
    int nCap2 = 0;
    int nHelmetR = 0;
    int nHelmetL = 0;
    // The loader's field list decides which column lands here, not the position of this
    // declaration.
    int gladiatorHelmetR = 0;
    int gladiatorHelmetL = 0;
    int nBody = 0;
    int nBodyFat = 0;
    int nPants = 0;
    int nPantsFat = 0;
    int nPantsShort = 0;
    int nPantsShortFat = 0;
    int nShoes = 0;
    int nCBody = 0;
    int nCFoot = 0;
    int nCHelmet = 0;
    int nCGlove = 0;
    std::string fontType;
    bool useFrontFont = false;
    int nStrokeColorBack = 0;
    int nStroke2ColorBack = 0;
    int nNumColorBack = 0;
    int nStrokeColorFront = 0;
    int nStroke2ColorFront = 0;
    int nNumColorFront = 0;
    bool useNameTexture = false;
    int nNameColor = 0;
    int nameStrokeColor = 0;
    std::string szPreview;
};

class TeamUniformTBL : public Singleton<TeamUniformTBL>, public ITable {
    friend class Singleton<TeamUniformTBL>;

public:
    // Miss: "[TBL] {0} : uniform({1}) is not exists!".
    static const TeamUniformData* GetData(int nUniformTID);
    // Gives the live table, not a snapshot: a later load or Destroy shows through the reference.
    static const engine::OrderedMap<int, TeamUniformData>& GetDicData() { return Inst().dicData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "TeamUniform"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, TeamUniformData> dicData;

private:
    // Private, so the instance is created through Singleton, which is a friend for that reason.
    TeamUniformTBL() = default;
};
