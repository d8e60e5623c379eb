#pragma once
// PlayerDefinePitchTBL: the pitch types (file "PlayerDefinePitch", 18 columns) by pitch type id.
// Column 1 marks a fastball with 0.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <array>
#include <cstdint>
#include <string>

class PlayerDefinePitch {
public:
    int TID = 0;
    bool isFastBall = false;
    std::string korName;
    int stringTID = 0;
    int commonStrTID = 0;
    std::string animation;
    uint8_t pitchTurn = 0; // break direction in steps of 45 degrees
    std::array<uint8_t, 6> pitchStatSection{};
    float pitchStartX100 = 0.0f;
    float pitchStartX40 = 0.0f;
    float pitchStartY100 = 0.0f;
    float pitchStartY40 = 0.0f;
    float pitchDistanceOffset = 0.0f;
};

class PlayerDefinePitchTBL : public Singleton<PlayerDefinePitchTBL>, public ITable {
    friend class Singleton<PlayerDefinePitchTBL>;

public:
    // No row, without a log line, for an id below 1; miss: "[TBL] {0} : player({1}) is not exists!".
    static const PlayerDefinePitch* GetData(int tID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerDefinePitch"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerDefinePitch> dicData;

private:
    PlayerDefinePitchTBL() = default;
};
