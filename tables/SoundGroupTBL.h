#pragma once
// SoundGroupTBL: the volume percentage of each sound group (file "SoundGroup": group as a
// number, percent). A repeated group keeps its first value and logs the refused one.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"
#include "tables/SoundGroupType.h"

#include <string>

class SoundGroupTBL : public Singleton<SoundGroupTBL>, public ITable {
    friend class Singleton<SoundGroupTBL>;

public:
    // The group's percent; 0 after "[TBL] {0} : type({1}) is not exists!" when it has no row.
    static int GetData(SoundGroupType group);

    // False (nothing changes) when the group is already there.
    bool AddData(SoundGroupType group, int value);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "SoundGroup"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<SoundGroupType, int> dicData;

private:
    SoundGroupTBL() = default;
};
