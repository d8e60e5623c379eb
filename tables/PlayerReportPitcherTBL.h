#pragma once
// PlayerReportPitcherTBL: a pitcher's scouting weights by card id (file "PlayerReportPitcher"):
// thirteen course weights (slot 0 unused; 1 to 9 the strike-zone grid) and one weight per pitch
// slot.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <array>
#include <cstdint>
#include <string>

class PlayerReportPitcherData {
public:
    int reportPitcherTID = 0;
    std::array<int, 14> courseWeight{};
    std::array<int, 5> pitchWeight{};
};

class PlayerReportPitcherTBL : public Singleton<PlayerReportPitcherTBL>, public ITable {
    friend class Singleton<PlayerReportPitcherTBL>;

public:
    // Miss: "[TBL] {0} : player({1}) is not exists!".
    static const PlayerReportPitcherData* GetData(int reportPitcherID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerReportPitcher"); }
    void Destroy() override {
        dicData.Clear();
        ++generation;
    }
    bool LoadData(const std::string& path, const std::string& file);
    // Rises whenever the table is loaded or dropped: a row found stays valid while it holds.
    static uint64_t Generation() { return generation; }

    engine::OrderedMap<int, PlayerReportPitcherData> dicData;

private:
    PlayerReportPitcherTBL() = default;
    static inline uint64_t generation = 0;
};
