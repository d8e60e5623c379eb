#pragma once
// PlayerPartsTBL: what each card's figure wears, by card id (file "PlayerParts", 46 columns):
// scale set, special motion, styles and the personal part ids.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"
#include "tables/PlayerPartsRecords.h"
#include "tables/PlayerPartsStyle.h"

#include <string>

class PlayerPartsData {
public:
    // Copies the scale set, special motion, styles and part records, and the id unless refreshing.
    void Copy(const PlayerPartsData& src, bool isRefresh);

    int TID = 0;
    int scaleTID = 0;
    std::string specialMotionPath;
    std::string specialMotion;
    armType type_arm = armType::total;
    pantsType type_pants = pantsType::total;
    helmetType type_helmet = helmetType::total;
    capType type_cap = capType::total;
    PlayerPartsCommon common;
    PlayerPartsBatter batter;
    PlayerPartsRunner runner;
    PlayerPartsDefense defense;
    PlayerPartsCatcher catcher;
};

class PlayerPartsTBL : public Singleton<PlayerPartsTBL>, public ITable {
    friend class Singleton<PlayerPartsTBL>;

public:
    static constexpr int kBatterRole = 10;

    // Miss: "[TBL] {0} : parts({1}) is not exists!".
    static const PlayerPartsData* GetData(int tid);
    // The card's special motion, unless it holds "P" for the batter or "B" for any other role;
    // the empty text otherwise.
    static std::string GetSpecialMotionName(int cardTID, int role, bool isLeftHand);
    static const engine::OrderedMap<int, PlayerPartsData>& GetDicData() { return Inst().dicData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerParts"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerPartsData> dicData;

private:
    PlayerPartsTBL() = default;
};
