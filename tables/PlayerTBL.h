#pragma once
// PlayerTBL: every player card by card id (file "Player", 18 columns), and the cards of each
// real player by player id in file order.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "model/PlayerName.h"
#include "tables/ITable.h"
#include "tables/PlayerHand.h"
#include "tables/PlayerPosition.h"

#include <cstdint>
#include <string>
#include <vector>

class PlayerData {
public:
    // The name in its stored form (ShortName), the full name and the back name.
    std::string name() const { return nameData.GetString(); }
    std::string fullName() const { return nameData.GetString(StringPlayerType::FullName); }
    std::string uniformBackName() const { return nameData.GetString(StringPlayerType::BackName); }
    // A private copy of the row.
    PlayerData Clone() const { return *this; }

    int cardTID = 0;
    int cardKindTID = 0;
    int cardTitleTID = 0;
    int playerTID = 0;
    int year = 0;
    int teamGroupTID = 0;
    int teamTID = 0;
    PlayerName nameData;
    int backNO = 0;
    PlayerPosition mainposition = PlayerPosition::Max;
    PlayerHand hithand = PlayerHand::TOTAL;
    PlayerPitcherHand throwhand = PlayerPitcherHand::TOTAL;
    int skin = 0;
    std::string photo;
    std::string photoPath;
    int partsTID = 0;
    std::string monthly;
    uint8_t isExcluded = 0;
};

class PlayerTBL : public Singleton<PlayerTBL>, public ITable {
    friend class Singleton<PlayerTBL>;

public:
    // Miss: "[TBL] {0} : player({1}) is not exists!".
    static const PlayerData* GetData(int cardTID);
    // The cards of one real player in file order; miss: "[TBL] {0} : playerTID({1}) is not exists!".
    static const std::vector<const PlayerData*>* FindUniqueTID(int UniqueTID);
    static bool IsHasUniqueTID(int uniqueTID);
    static int GetCount();
    static const engine::OrderedMap<int, PlayerData>& GetDicData() { return Inst().dicData; }
    static const engine::OrderedMap<int, PlayerData>& GetPlayerDataList() { return Inst().dicData; }

    void AddUniqueList(int playerTID, const PlayerData* data);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "Player"); }
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerData> dicData;
    engine::OrderedMap<int, std::vector<const PlayerData*>> dicUnique;

private:
    PlayerTBL() = default;
};
