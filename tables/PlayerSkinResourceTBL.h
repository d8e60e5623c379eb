/*
 * Holds the skin rows in one shared instance and lends them out by const pointer. Initialize fills
 * the map and Destroy empties it, so lookups belong between the two.
 */
#pragma once
// PlayerSkinResourceTBL: the bare-hand texture of each skin (file "PlayerSkinResource").
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class PlayerSkinResourceData {
public:
    int skinID = 0;
    std::string resource;
};

class PlayerSkinResourceTBL : public Singleton<PlayerSkinResourceTBL>, public ITable {
    // The constructor is private, so the base needs this friendship to create the instance.
    friend class Singleton<PlayerSkinResourceTBL>;

public:
    // Miss: "[TBL] {0} : PlayerSkinResource({1}) is not exists!".
    static const PlayerSkinResourceData* GetData(int tid);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerSkinResource"); }
    // Pointers obtained from GetData must not be used after this.
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerSkinResourceData> dicData;

private:
    PlayerSkinResourceTBL() = default;
};
