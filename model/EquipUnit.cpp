/*
 * Both Set overloads end in the row one, where a null row also clears the unique id through Reset.
 */
#include "model/EquipUnit.h"

#include "tables/EquipListTBL.h"

void EquipUnit::Set(int equipID) { Set(equipID > 0 ? EquipListTBL::GetData(equipID) : nullptr); }

void EquipUnit::Set(const PlayerEquipData* row) {
    if (!row) {
        Reset();
        return;
    }
    equipData = *row;
    equipID = row->TID;
}

void EquipUnit::Reset() {
    uniqueID = 0;
    equipID = 0;
    equipData.reset();
}
