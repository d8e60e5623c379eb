#pragma once
// ShaderTBL: the texture and value names of each of the game's shaders and its blend-colour
// flag, file "ShaderTBL" (12 columns), keyed by name.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <array>
#include <string>

class TableRow;

class ShaderData {
public:
    std::string name;
    int textureCount = 0;
    std::string textureColorName;
    std::array<std::string, 4> textureName;
    int valueCount = 0;
    std::array<std::string, 3> valueName;
    bool useBlendColor = false;

    static ShaderData Read(const TableRow& row);
};

class ShaderTBL : public Singleton<ShaderTBL>, public ITable {
    friend class Singleton<ShaderTBL>;

public:
    // The shader's row; none after "[TBL] {0} : Shader({1}) is not exists!".
    static const ShaderData* GetData(const std::string& shaderName);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "ShaderTBL"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<std::string, ShaderData> dicData;

private:
    ShaderTBL() = default;
};
