#pragma once
// SoundListTBL: every sound row of the game (file "SoundList"), looked up by group and play
// type. Misses are silent: a sound without a row is simply not registered by its player.
#include "common/Singleton.h"
#include "tables/ITable.h"
#include "tables/SoundList.h"

#include <string>

class SoundListTBL : public Singleton<SoundListTBL>, public ITable {
    friend class Singleton<SoundListTBL>;

public:
    // The row of that group and play type, or none (no log line).
    static const SoundData* GetSound(SoundGroupType group, int playType) {
        return Inst().lstSound.GetSound(group, playType);
    }

    std::string ToString() const override { return lstSound.ToString(); }
    bool Initialize() override { return lstSound.Load("TBL", "SoundList"); }
    void Destroy() override { lstSound.Clear(); }

    SoundList lstSound{"SoundListTBL", false};

private:
    SoundListTBL() = default;
};
