#pragma once
// SoundData: one sound row (a sound list file: id, group, play type, clip path below "Sound/",
// volume in percent, loop flag). Rows are found by their sound key, group x 10000 + play type.
#include "tables/SoundGroupType.h"

#include <string>

class SoundData {
public:
    // Wraps around like the rest of the game's int arithmetic for values out of any table's range.
    static int SoundKey(SoundGroupType group, int playType) {
        return static_cast<int>(static_cast<unsigned>(playType) + static_cast<unsigned>(group) * 10000u);
    }
    int soundKey() const { return SoundKey(groupType, playType); }

    int soundID = 0;
    SoundGroupType groupType = SoundGroupType::Max;
    int playType = 0;
    std::string filepath;
    int adjustVolume = 0;
    bool loop = false;
};
