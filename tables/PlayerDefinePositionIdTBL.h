#pragma once
// PlayerDefinePositionIdTBL: the name texts of each field position (file
// "PlayerDefinePositionId": position code, name text id, English short name text id).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"
#include "tables/PlayerPosition.h"

#include <string>

class PlayerDefinePositionIdData {
public:
    PlayerPosition position = PlayerPosition::Max;
    int stringTID = 0;
    int commonStrTID = 0;
};

class PlayerDefinePositionIdTBL : public Singleton<PlayerDefinePositionIdTBL>, public ITable {
    friend class Singleton<PlayerDefinePositionIdTBL>;

public:
    // Miss: "[TBL] {0} : pos({1}) is not exists!" with the member name.
    static const PlayerDefinePositionIdData* GetData(PlayerPosition pos);
    // "DH", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "SP", "RP", "CP" exactly; Max otherwise.
    static PlayerPosition ParsePosition(const std::string& text);
    static PlayerPosition ParsePosition(int value) { return static_cast<PlayerPosition>(value); }
    // P, SP, RP and CP.
    static bool IsPitcher(int position);
    static bool IsBatter(int position) { return !IsPitcher(position); }
    static bool IsBatter(PlayerPosition position) { return IsBatter(static_cast<int>(position)); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerDefinePositionId"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<PlayerPosition, PlayerDefinePositionIdData> dicData;

private:
    PlayerDefinePositionIdTBL() = default;
};
