#pragma once
// PlayerBallStatTBL: a card's five pitch slots by card id (file "PlayerBallStat", 36 columns:
// the card id, then per slot the pitch type id and its six values).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"
#include "tables/PlayerPitchStat.h"

#include <array>
#include <string>

class PlayerBallStatData {
public:
    int cardTID = 0;
    std::array<PlayerPitchStat, 5> ballStat{};
};

class PlayerBallStatTBL : public Singleton<PlayerBallStatTBL>, public ITable {
    friend class Singleton<PlayerBallStatTBL>;

public:
    // Miss: "[TBL] {0} : player({1}) is not exists!".
    static const PlayerBallStatData* GetData(int cardTID);
    // The first valid slot of the card with that pitch type; none for a card without a row.
    static const PlayerPitchStat* GetBallStat(int cardTID, int pitchTID);
    static int GetCount() { return static_cast<int>(Inst().dicData.Size()); }
    static const engine::OrderedMap<int, PlayerBallStatData>& GetPlayerDataList() { return Inst().dicData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerBallStat"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerBallStatData> dicData;

private:
    PlayerBallStatTBL() = default;
};
