/*
 * Reads each shader's row into a record and looks records up by shader name, logging a miss.
 */
#include "tables/ShaderTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/RowMapLoader.h"

ShaderData ShaderData::Read(const TableRow& row) {
    ShaderData data;
    data.name = row.Text(0);
    data.textureCount = row.Int(1);
    data.textureColorName = row.Text(2);
    // The array sizes fix the columns: four texture names fill cells 3 to 6 and three value names
    // cells 8 to 10, so resizing an array means moving the cells after it.
    for (size_t i = 0; i < data.textureName.size(); ++i) data.textureName[i] = row.Text(3 + static_cast<int>(i));
    data.valueCount = row.Int(7);
    for (size_t i = 0; i < data.valueName.size(); ++i) data.valueName[i] = row.Text(8 + static_cast<int>(i));
    // Only a cell of exactly 1 turns the flag on.
    data.useBlendColor = row.Int(11) == 1;
    return data;
}

const ShaderData* ShaderTBL::GetData(const std::string& shaderName) {
    ShaderTBL& table = Inst();
    if (const ShaderData* data = table.dicData.Find(shaderName)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : Shader({1}) is not exists!", table.ToString(), shaderName));
    return nullptr;
}

std::string ShaderTBL::ToString() const { return engine::Format("ShaderTBL({0})", static_cast<int>(dicData.Size())); }

// The member pointer names the field that serves as the key.
bool ShaderTBL::LoadData(const std::string& path, const std::string& file) {
    return LoadRowMap(path, file, dicData, &ShaderData::name);
}
