#pragma once
// ContentsShadowTBL: text shadows by id: a ContentsColor id and the offset `distance` (x, y)
// (file "ContentsShadow": TID, colorTID, distance x, distance y).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>
#include <utility>

class ContentsShadowData {
public:
    int TID = 0;
    int colorTID = 0;
    // x first.
    std::pair<int, int> distance{0, 0};
};

class ContentsShadowTBL : public Singleton<ContentsShadowTBL>, public ITable {
    friend class Singleton<ContentsShadowTBL>;

public:
    // None after "[TBL{0} : ContentsShadowData({1}) is not exists!".
    static const ContentsShadowData* GetData(int tid);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "ContentsShadow"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, ContentsShadowData> dicData;

private:
    ContentsShadowTBL() = default;
};
