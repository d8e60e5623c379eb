#pragma once
// PlayerEquipData: one equipment row (equipment types: Uniform 1, batter items 11 to 19, pitcher
// items 21 to 26) with its three added stats.
#include "tables/AddStatData.h"

#include <array>

class PlayerEquipData {
public:
    bool isBatter() const { return equipType >= 10 && equipType <= 19; }
    bool isPitcher() const { return equipType >= 20 && equipType <= 29; }
    bool isSetEquip() const { return setID > 0; }

    int TID = 0;
    int equipType = 0; // an EquipType
    int grade = 0;
    int position = 0;
    int showing = 0;
    int partsItemLeft = 0;
    int partsItemRight = 0;
    int partsItemLeft_Guard = 0;
    int partsItemRight_Guard = 0;
    int transcendItemID = 0;
    int setID = 0;
    std::array<AddStatData, 3> addStat{};
};
