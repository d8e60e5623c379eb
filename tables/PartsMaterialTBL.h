#pragma once
// PartsMaterialTBL: the mesh and per-material-slot look of each part, the rows of a part in file
// order (file "PartsMaterial" with a "Ver." line; no line is version 0). Rows of older versions
// are carried into the current slot layout (8 textures, 8 colours, 18 values).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class PartsMaterialData {
public:
    int TID = 0;
    std::string name;
    int quality = 0;
    std::string mesh;
    int materialIndex = 0; // 1-based material slot of the mesh
    std::string material;
    std::string shader;
    std::vector<std::string> textures;
    std::vector<int> colors; // PartsColorTBL ids
    std::vector<float> values;
};

class PartsMaterialTBL : public Singleton<PartsMaterialTBL>, public ITable {
    friend class Singleton<PartsMaterialTBL>;

public:
    // The part's rows, which the figure builder may write to; false and none without a log line.
    static bool GetData(int tid, std::vector<PartsMaterialData>*& list);
    static const engine::OrderedMap<int, std::vector<PartsMaterialData>>& GetDicData() { return Inst().dicData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PartsMaterial"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, std::vector<PartsMaterialData>> dicData;

private:
    PartsMaterialTBL() = default;
};
