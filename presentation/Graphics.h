#pragma once
// Vark::Models::Graphics: the facade of the stadium lighting presets (one step per half-inning),
// the preset quality and the shader quality.
#include "engine/core/Asset.h"
#include "engine/render/Material.h"

#include <functional>
#include <string>

namespace Vark::Models::Graphics {

class ShaderMaterial;
class ShaderProperty;

class EnvSetting;

// The stadium's lighting presets, registered by its scene component (at most one at a time;
// held weakly, so a destroyed setting reads as none). Every line is logged under "[M.GRPC]".
void Register(EnvSetting& obj);
// Clears the registration, whichever setting it is.
void Remove();
// Clears it only when obj is the registered setting (a setting that was replaced leaves the
// live one alone).
void Remove(const EnvSetting& obj);
// The registered setting collects its setters.
void Search();
// Applies the step of the registered setting; a negative change time takes the step's own.
void Change(int step, float chgTime, bool force);
EnvSetting* setting();

// The preset quality (0 high, 1 middle, 2 low) and weather; the registered setting follows them.
int quality();
void SetQuality(int value);
int weather();
void SetWeather(int value);
// The period of the registered setting's current step: 0 by day, also without a setting.
int period();

// The maximum level of detail of the game's own shaders.
int shaderQuality();
void SetShaderQuality(int level);

// Sets every used slot of the record on the material: named textures from the lookup (a missing
// one logs "texture find failed! : {0}"), colours and values. False without a property set.
bool SetMaterial(engine::Material& material, const ShaderProperty* property, const ShaderMaterial& record,
                 const std::function<engine::Ref<engine::Asset>(const std::string&)>& findTexture);

} // namespace Vark::Models::Graphics
