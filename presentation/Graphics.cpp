#include "presentation/Graphics.h"

#include "app/Log.h"
#include "presentation/ShaderMaterial.h"
#include "presentation/ShaderProperty.h"

#include <algorithm>

namespace Vark::Models::Graphics {

namespace {
int lightStep = -1;
int lightPeriod = 0;
int lightWeather = 0;
int lightQuality = 0;
int shaderLevel = 250;
} // namespace

void Change(int step, float, bool force) {
    if (step < 0) {
        Vark::Log::Error("[Graphics]", "lighting setting not exists : {0}", step);
        return;
    }
    // Extra innings keep the last preset.
    int preset = std::min(step, kLightStepMax);
    if (preset == lightStep && !force) return;
    lightStep = preset;
}

int CurrentLightStep() { return lightStep; }

void ResetLighting() { lightStep = -1; }

int period() { return lightPeriod; }
void SetPeriod(int value) { lightPeriod = value; }
int weather() { return lightWeather; }
void SetWeather(int value) {
    lightWeather = value;
    Vark::Log::Output("[Graphics]", "weather : {0}", value);
}
int quality() { return lightQuality; }
void SetQuality(int value) {
    lightQuality = value;
    Vark::Log::Output("[Graphics]", "quality : {0}", value);
}
int shaderQuality() { return shaderLevel; }
void SetShaderQuality(int level) { shaderLevel = level; }

bool SetMaterial(engine::Material& material, const ShaderProperty* property, const ShaderMaterial& record,
                 const std::function<engine::Ref<engine::Asset>(const std::string&)>& findTexture) {
    if (!property) {
        Vark::Log::Warning("[Graphics]", "material set failed!");
        return false;
    }
    for (size_t i = 0; i < record.textures.size() && i < property->textures.size(); ++i) {
        if (!property->textures[i] || record.textures[i].empty()) continue;
        engine::Ref<engine::Asset> texture = findTexture ? findTexture(record.textures[i]) : engine::Ref<engine::Asset>();
        if (!texture) {
            Vark::Log::Warning("[Graphics]", "texture find failed! : {0}", record.textures[i]);
            continue;
        }
        material.SetTexture(engine::EnumName(static_cast<shaderTexture>(i)), texture);
    }
    for (size_t i = 0; i < record.colors.size() && i < property->colors.size(); ++i)
        if (property->colors[i]) material.SetColor(engine::EnumName(static_cast<shaderColor>(i)), record.colors[i]);
    for (size_t i = 0; i < record.values.size() && i < property->values.size(); ++i)
        if (property->values[i]) material.SetFloat(engine::EnumName(static_cast<shaderValue>(i)), record.values[i]);
    return true;
}

} // namespace Vark::Models::Graphics
