/*
 * Loads material rows whose cell layout depends on the file's version and groups them by part id.
 * The version picks a converter, which tells how many texture, colour and value cells a row has
 * and then turns them into the current layout.
 */
#include "tables/PartsMaterialTBL.h"

#include "presentation/ShaderConvert.h"
#include "tables/TableLoad.h"

#include <string_view>

using Vark::Models::Graphics::GetShaderConvert;
using Vark::Models::Graphics::IShaderConvert;

bool PartsMaterialTBL::GetData(int tid, std::vector<PartsMaterialData>*& list) {
    list = Inst().dicData.Find(tid);
    return list != nullptr;
}

std::string PartsMaterialTBL::ToString() const {
    return engine::Format("PartsMaterialTBL({0})", static_cast<int>(dicData.Size()));
}

bool PartsMaterialTBL::LoadData(const std::string& path, const std::string& file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    int version = 0;
    reader.ReadVersion(version);
    // The version must be known before the first row is read, because it sets the row's width; a
    // version without a converter fails the load with no rows added.
    const IShaderConvert* convert = GetShaderConvert(version);
    if (!convert) return false;
    const int textureCount = convert->shaderTextureCount();
    const int colorCount = convert->shaderColorCount();
    const int valueCount = convert->shaderValueCount();
    // The three buffers are reused for every row; each element is overwritten before it is
    // converted.
    std::vector<std::string> textures(static_cast<size_t>(textureCount));
    std::vector<int> colors(static_cast<size_t>(colorCount));
    std::vector<float> values(static_cast<size_t>(valueCount));
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        PartsMaterialData data;
        data.TID = row.Int(0);
        data.name = row.Text(1);
        data.quality = row.Int(2);
        data.mesh = row.Text(3);
        data.materialIndex = row.Int(4);
        data.material = row.Text(5);
        data.shader = row.Text(6);
        // The groups follow the seven fixed cells without gaps: 2 textures, 1 colour and 3 values
        // would take columns 7 to 8, 9 and 10 to 12.
        int column = 7;
        for (std::string& texture : textures) texture = row.Text(column++);
        for (int& color : colors) color = row.Int(column++);
        for (float& value : values) value = row.Float(column++);
        convert->ConvertShaderTexture(textures, data.textures, std::string());
        convert->ConvertShaderColor(colors, data.colors, 0);
        convert->ConvertShaderValue(values, data.values, 0.0f);
        // The first row of a part creates its list and later rows with that id join it, so a
        // repeated id is expected here.
        dicData[data.TID].push_back(std::move(data));
    }
    reader.Close();
    return true;
}
