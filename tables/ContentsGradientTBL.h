#pragma once
// ContentsGradientTBL: text gradients by id, top and bottom colour as ContentsColor ids
// (file "ContentsGradient": TID, colorTID_Top, colorTID_Bottom).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class ContentsGradientData {
public:
    int TID = 0;
    int colorTID_Top = 0;
    int colorTID_Bottom = 0;
};

class ContentsGradientTBL : public Singleton<ContentsGradientTBL>, public ITable {
    friend class Singleton<ContentsGradientTBL>;

public:
    // None after "[TBL{0} : ContentsGradientData({1}) is not exists!".
    static const ContentsGradientData* GetData(int tid);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "ContentsGradient"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, ContentsGradientData> dicData;

private:
    ContentsGradientTBL() = default;
};
