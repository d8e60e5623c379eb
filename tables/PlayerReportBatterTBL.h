#pragma once
// PlayerReportBatterTBL: a batter's scouting weights by card id (file "PlayerReportBatter"):
// nine course weights of the strike-zone grid (slot 0 unused) and five hit weights.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <array>
#include <string>

class PlayerReportBatterData {
public:
    int reportBatterTID = 0;
    std::array<int, 10> courseAVG{};
    std::array<int, 5> hitWeight{};
};

class PlayerReportBatterTBL : public Singleton<PlayerReportBatterTBL>, public ITable {
    friend class Singleton<PlayerReportBatterTBL>;

public:
    // Miss: "[TBL] {0} : player({1}) is not exists!".
    static const PlayerReportBatterData* GetData(int reportBatterID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerReportBatter"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerReportBatterData> dicData;

private:
    PlayerReportBatterTBL() = default;
};
