#pragma once
// ShaderCodePropertyTBL: the material property names of each slot kind, file
// "ShaderCodeProperty": kind (texture 0, color 1, value 2), count N and N names; rows in kind
// order. A second row of a kind overwrites the names of the first. Not registered, so the game
// never loads it; tools may.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

ENGINE_ENUM(shaderProperty, (texture, 0), (color, 1), (value, 2))

class ShaderCodePropertyTBL : public Singleton<ShaderCodePropertyTBL>, public ITable {
    friend class Singleton<ShaderCodePropertyTBL>;

public:
    // The count of row `type`; an index outside the list throws engine::IndexOutOfRangeException.
    static int GetPropertyCount(int type);
    // The name at index of the kind's names; the empty text when the kind has none or the index
    // is outside them.
    static std::string GetPropertyName(int type, int index);

    std::string ToString() const override { return "ShaderCodePropertyTBL(1)"; }
    bool Initialize() override { return LoadData("TBL", "ShaderCodeProperty"); }
    void Destroy() override;
    // A count past the names of its row, a kind without a count entry, or more names than
    // the kind's count fails the row.
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<int> listPropertyCount;
    engine::OrderedMap<int, std::vector<std::string>> hashProperty;

private:
    ShaderCodePropertyTBL() = default;
};
