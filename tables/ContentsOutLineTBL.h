#pragma once
// ContentsOutLineTBL: text outlines by id: a ContentsColor id and the offset `distance` (x, y)
// (file "ContentsOutLine": TID, colorTID, distance x, distance y).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>
#include <utility>

class ContentsOutLineData {
public:
    int TID = 0;
    int colorTID = 0;
    // x first.
    std::pair<int, int> distance{0, 0};
};

class ContentsOutLineTBL : public Singleton<ContentsOutLineTBL>, public ITable {
    friend class Singleton<ContentsOutLineTBL>;

public:
    // None after "[TBL{0} : ContentsOutLineData({1}) is not exists!".
    static const ContentsOutLineData* GetData(int tid);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "ContentsOutLine"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, ContentsOutLineData> dicData;

private:
    ContentsOutLineTBL() = default;
};
