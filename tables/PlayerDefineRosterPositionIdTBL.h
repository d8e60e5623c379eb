#pragma once
// PlayerDefineRosterPositionIdTBL: the name texts of each lineup slot label (file
// "PlayerDefineRosterPositionId": position code, short name text id, full name text id).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"
#include "tables/PlayerPosition.h"
#include "tables/PlayerRosterPosition.h"

#include <string>

class PlayerDefineRosterPositionIdData {
public:
    PlayerRosterPosition position = PlayerRosterPosition::Max;
    int shortStrTID = 0;
    int fullStrTID = 0;
};

class PlayerDefineRosterPositionIdTBL : public Singleton<PlayerDefineRosterPositionIdTBL>, public ITable {
    friend class Singleton<PlayerDefineRosterPositionIdTBL>;

public:
    // Miss: "[TBL] {0} : pos({1}) is not exists!" with the member name.
    static const PlayerDefineRosterPositionIdData* GetData(PlayerRosterPosition pos);
    // The label of a lineup slot: a pitcher's slot 0 to 10 (SP1 to CP), a fielder's field
    // position, a bench fielder's slot 9 to 13 (SUB1 to SUB5); Max otherwise.
    static const PlayerDefineRosterPositionIdData* GetData(PlayerPosition position, int slotIndex, bool isPitcher);
    // "SP1" to "SP5", "MR1" to "MR3", "LR", "SR", "CP", "DH", "C", "1B", "2B", "3B", "SS", "LF",
    // "CF", "RF", "SUB1" to "SUB5" exactly; Max otherwise.
    static PlayerRosterPosition ParsePosition(const std::string& text);
    static PlayerRosterPosition ParsePosition(int value) { return static_cast<PlayerRosterPosition>(value); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerDefineRosterPositionId"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<PlayerRosterPosition, PlayerDefineRosterPositionIdData> dicData;

private:
    PlayerDefineRosterPositionIdTBL() = default;
};
