#pragma once
// ShaderPropertyTBL: which texture, colour and value slots a material of each of the game's
// shaders sets, file "ShaderProperty": a version line ("Ver.1" for the current layout of 8, 8
// and 18 slots; none or "Ver.0" for the old one of 7, 7 and 18), then per shader its name and one
// flag (1 = set) per slot of the file's version, carried into the current layout by the version's
// converter. An unknown version leaves the table empty and fails.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "presentation/ShaderProperty.h"
#include "tables/ITable.h"

#include <string>

class ShaderProperty : public Vark::Models::Graphics::ShaderProperty {
public:
    std::string name;
};

class ShaderPropertyTBL : public Singleton<ShaderPropertyTBL>, public ITable {
    friend class Singleton<ShaderPropertyTBL>;

public:
    // The shader's flags; none after "[TBL] {0} : Shader({1}) is not exists!".
    static const ShaderProperty* GetData(const std::string& shaderName);
    // The number of slots of each kind the shader sets; 0 after the miss line.
    int GetTextureCount(const std::string& shaderName) const;
    int GetColorCount(const std::string& shaderName) const;
    int GetFloatValueCount(const std::string& shaderName) const;
    // The last segment of a "/"-separated shader path, the name the flags are kept under.
    static std::string ShaderNameOf(const std::string& shaderPath);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "ShaderProperty"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<std::string, ShaderProperty> dicData;

private:
    ShaderPropertyTBL() = default;
    const ShaderProperty* Find(const std::string& shaderName) const;
};
