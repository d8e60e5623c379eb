/*
 * Describes a piece of equipment whose raw equipType number drives the type tests and the enum
 * conversion.
 */
#pragma once
// PlayerEquipData: one equipment row (equipment types: Uniform 1, batter items 11 to 19, pitcher
// items 21 to 26) with its three added stats.
#include "engine/core/Enum.h"
#include "tables/AddStatData.h"

#include <array>

ENGINE_ENUM(EquipType, (Uniform, 1), (Bat, 11), (BatterGlove, 12), (ElbowGuard, 13), (AnkleGuard, 14),
            (BatterGoggles, 15), (BatterDefGlove, 16), (BatterSpikes, 17), (BatterNecklace, 18), (BatterGuard, 19),
            (PitcherGoggles, 21), (PitcherGlove, 22), (PitcherSpikes, 23), (PitcherNecklace, 24),
            (PitcherRosinbag, 25), (PitcherBubblegum, 26), (Max, 27))

class PlayerEquipData {
public:
    // The test is on the range of tens, so Uniform, 1, is neither a batter nor a pitcher item.
    bool isBatter() const { return equipType >= 10 && equipType <= 19; }
    bool isPitcher() const { return equipType >= 20 && equipType <= 29; }
    // The cast does no check: the default 0 and unused numbers such as 20 pass through without
    // matching an EquipType member.
    EquipType enum_EquipType() const { return static_cast<EquipType>(equipType); }
    // Set id 0, the default, means the item belongs to no set.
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
