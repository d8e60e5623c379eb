#pragma once
// PlayerDefinePartsItemTBL: the older per-quality part descriptions (file
// "PlayerDefinePartsItem", 47 columns: five part cells, then three quality options of 14 cells).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <array>
#include <string>

class PartsItemOption {
public:
    int eOption = 0; // a GameSetting::GraphicQuality: High 0, Middle 1, Low 2
    int nMaterialCount = 0;
    std::string szMaterial1;
    std::string szNormal1;
    std::string szCube1;
    std::string szTexture1Path;
    std::string szTexture1;
    int nColor1 = 0;
    std::string szMaterial2;
    std::string szNormal2;
    std::string szCube2;
    std::string szTexture2Path;
    std::string szTexture2;
    int nColor2 = 0;
};

class PartsItemData_old {
public:
    int nPartsTID = 0;
    std::string szName;
    int eType = 0; // a partsType
    int nSex = 0;
    std::string szMesh;
    std::array<PartsItemOption, 3> option{};
};

class PlayerDefinePartsItemTBL : public Singleton<PlayerDefinePartsItemTBL>, public ITable {
    friend class Singleton<PlayerDefinePartsItemTBL>;

public:
    // Miss: "[TBL] {0} : PartsID({1}) is not exists!".
    static const PartsItemData_old* GetData(int nPartsID);
    static const engine::OrderedMap<int, PartsItemData_old>& GetDicData() { return Inst().dicData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerDefinePartsItem"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PartsItemData_old> dicData;

private:
    PlayerDefinePartsItemTBL() = default;
};
