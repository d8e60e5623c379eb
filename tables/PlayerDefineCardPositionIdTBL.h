#pragma once
// PlayerDefineCardPositionIdTBL: the name texts of each card position (file
// "PlayerDefineCardPositionId": position code, short name text id, full name text id).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"
#include "tables/PlayerCardPosition.h"
#include "tables/PlayerPosition.h"

#include <string>

class PlayerDefineCardPositionIdData {
public:
    PlayerCardPosition position = PlayerCardPosition::Max;
    int shortStrTID = 0;
    int fullStrTID = 0;
};

class PlayerDefineCardPositionIdTBL : public Singleton<PlayerDefineCardPositionIdTBL>, public ITable {
    friend class Singleton<PlayerDefineCardPositionIdTBL>;

public:
    // Miss: "[TBL] {0} : pos({1}) is not exists!" with the member name.
    static const PlayerDefineCardPositionIdData* GetData(PlayerCardPosition pos);
    // The row of a field position's card position (outfielders OF; outside DH to CP the None row).
    static const PlayerDefineCardPositionIdData* GetData(PlayerPosition position);
    // "P", "B", "SP", "RP", "CP", "DH", "C", "1B", "2B", "3B", "SS", "OF" exactly; Max otherwise.
    static PlayerCardPosition ParsePosition(const std::string& text);
    static PlayerCardPosition ParsePosition(int value) { return static_cast<PlayerCardPosition>(value); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerDefineCardPositionId"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<PlayerCardPosition, PlayerDefineCardPositionIdData> dicData;

private:
    PlayerDefineCardPositionIdTBL() = default;
};
