#pragma once
// EquipUnit: one equipment slot of a card, the item's unique id, its equipment id and row.
#include "tables/PlayerEquipData.h"

#include <optional>

class EquipUnit {
public:
    bool isEquip() const { return equipData.has_value(); }

    // The row of an id above 0 from the equipment list (id taken from the row, unique id kept);
    // otherwise the slot is emptied.
    void Set(int equipID);
    // The same from a row; none empties the slot.
    void Set(const PlayerEquipData* equipData);
    void Reset();
    void OnDestroy() { Reset(); }
    // The same three values.
    EquipUnit Clone() const { return *this; }

    int uniqueID = 0;
    int equipID = 0;
    // A copy of the row, so a reloaded equipment list leaves nothing dangling.
    std::optional<PlayerEquipData> equipData;
};
