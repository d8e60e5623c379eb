// The shader level of detail by quality and the writing of a part's values into a material.
#include "app/Log.h"
#include "engine/render/Shader.h"
#include "presentation/Graphics.h"
#include "presentation/Resource.h"
#include "presentation/ShaderMaterial.h"
#include "presentation/ShaderProperty.h"

#include <string>

namespace Vark::Models::Graphics {

namespace {

constexpr const char* kTag = "[M.GRPC]";
constexpr const char* kGameShader = "Vark Shader";

shaderQuality shaderLevel = shaderQuality::_High;

// The text matches anywhere in the name, and shaders without it keep their own limit. The enum's
// number is written as the cap itself, 200 for _Medium.
void Cap(engine::Shader& shader) {
    if (shader.Name().find(kGameShader) != std::string::npos) shader.maximumLOD = static_cast<int>(shaderLevel);
}

} // namespace

void SetShaderQuality(shaderQuality sq) {
    // Stored before the loop because Cap reads it. The listener reads it again at each load, so
    // shaders loaded later get the level set last.
    shaderLevel = sq;
    for (const engine::Ref<engine::Shader>& shader : engine::Shader::AllLoaded())
        if (shader) Cap(*shader);
    // Materials of the match load their shaders after this call.
    engine::Shader::SetLoadListener(Cap);
}

shaderQuality CurrentShaderQuality() { return shaderLevel; }

// The index into the lists is also the enum value whose name is the material property to write.
// The shorter of the two lists ends each loop, so three flags with two textures write at most two
// slots. Nothing is written when an argument is null.
bool SetMaterial(engine::Material* material, const ShaderProperty* shProp, const ShaderMaterial* shMtrl) {
    if (!material || !shProp || !shMtrl) {
        Vark::Log::Error(kTag, "material set failed!");
        return false;
    }
    for (size_t i = 0; i < shMtrl->textures.size() && i < shProp->textures.size(); ++i) {
        const std::string& name = shMtrl->textures[i];
        if (!shProp->textures[i] || name.empty()) continue;
        engine::Ref<engine::Asset> texture = Resource::TextureTable().Find<engine::Asset>(name);
        if (!texture) {
            Vark::Log::Warning(kTag, "texture find failed! : {0}", name);
            continue;
        }
        material->SetTexture(engine::EnumName(static_cast<shaderTexture>(i)), texture);
    }
    for (size_t i = 0; i < shMtrl->colors.size() && i < shProp->colors.size(); ++i)
        if (shProp->colors[i]) material->SetColor(engine::EnumName(static_cast<shaderColor>(i)), shMtrl->colors[i]);
    for (size_t i = 0; i < shMtrl->values.size() && i < shProp->values.size(); ++i)
        if (shProp->values[i]) material->SetFloat(engine::EnumName(static_cast<shaderValue>(i)), shMtrl->values[i]);
    // Skipped textures do not count as a failure.
    return true;
}

} // namespace Vark::Models::Graphics
