/*
 * Loads the slot flags of each shader and answers how many slots of a kind are set. Loading first
 * picks a converter by the file's version, whose slot counts fix how many flag cells a row has.
 * Each row is then read in the file's layout and converted before it is stored under the shader's
 * name. The count methods share one lookup that logs a miss.
 */
#include "tables/ShaderPropertyTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "presentation/ShaderConvert.h"
#include "tables/TableLoad.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

#include <algorithm>
#include <vector>
#include <string_view>

namespace {

int CountSet(const std::vector<bool>& flags) { return static_cast<int>(std::count(flags.begin(), flags.end(), true)); }

// count flag cells from column on; a flag is set for a cell of exactly 1.
void ReadFlags(const TableRow& row, int column, std::vector<bool>& flags) {
    for (size_t i = 0; i < flags.size(); ++i) flags[i] = row.Int(column + static_cast<int>(i)) == 1;
}

} // namespace

// Shared by the static lookup and the three counters, so a missing shader is logged the same way
// whichever is called.
const ShaderProperty* ShaderPropertyTBL::Find(const std::string& shaderName) const {
    if (const ShaderProperty* data = dicData.Find(shaderName)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : Shader({1}) is not exists!", ToString(), shaderName));
    return nullptr;
}

const ShaderProperty* ShaderPropertyTBL::GetData(const std::string& shaderName) { return Inst().Find(shaderName); }

// A result of 0 means either an unknown shader or one with no texture slot set; only the log line
// differs.
int ShaderPropertyTBL::GetTextureCount(const std::string& shaderName) const {
    const ShaderProperty* data = Find(shaderName);
    return data ? CountSet(data->textures) : 0;
}

int ShaderPropertyTBL::GetColorCount(const std::string& shaderName) const {
    const ShaderProperty* data = Find(shaderName);
    return data ? CountSet(data->colors) : 0;
}

int ShaderPropertyTBL::GetFloatValueCount(const std::string& shaderName) const {
    const ShaderProperty* data = Find(shaderName);
    return data ? CountSet(data->values) : 0;
}

// "A/B/C" gives "C", a path without a slash comes back whole, and one ending in a slash gives an
// empty name.
std::string ShaderPropertyTBL::ShaderNameOf(const std::string& shaderPath) {
    size_t slash = shaderPath.rfind('/');
    return slash == std::string::npos ? shaderPath : shaderPath.substr(slash + 1);
}

std::string ShaderPropertyTBL::ToString() const {
    return engine::Format("ShaderPropertyTBL({0})", static_cast<int>(dicData.Size()));
}

bool ShaderPropertyTBL::LoadData(const std::string& path, const std::string& file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    int version = 0;
    // Read ahead of the rows because the width of the flag groups depends on it.
    reader.ReadVersion(version);
    const Vark::Models::Graphics::IShaderConvert* convert = Vark::Models::Graphics::GetShaderConvert(version);
    if (!convert) {
        reader.Close();
        return false;
    }
    // These three buffers are reused for each row. That works because ReadFlags overwrites every
    // element, so no flag carries over from the previous shader.
    std::vector<bool> textures(static_cast<size_t>(convert->shaderTextureCount()));
    std::vector<bool> colors(static_cast<size_t>(convert->shaderColorCount()));
    std::vector<bool> values(static_cast<size_t>(convert->shaderValueCount()));
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        ShaderProperty data;
        data.name = row.Text(0);
        ReadFlags(row, 1, textures);
        // The groups follow each other after the name: with 8, 8 and 18 slots, textures take cells
        // 1 to 8, colours 9 to 16 and values 17 to 34.
        ReadFlags(row, 1 + static_cast<int>(textures.size()), colors);
        ReadFlags(row, 1 + static_cast<int>(textures.size() + colors.size()), values);
        convert->ConvertShaderTexture(textures, data.textures, false);
        convert->ConvertShaderColor(colors, data.colors, false);
        convert->ConvertShaderValue(values, data.values, false);
        TableLoad::AddUnique(dicData, data.name, std::move(data), row,
                             [&data] { return engine::Format("shader {0} is already there", data.name); });
    }
    reader.Close();
    return true;
}
