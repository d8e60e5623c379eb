#pragma once
// Vark::Models::Graphics: the facade of the stadium lighting presets (one step per half-inning),
// the preset quality and the shader quality.
#include "engine/core/Asset.h"
#include "engine/core/Enum.h"
#include "engine/render/Material.h"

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

// ---- shader quality and part materials (GraphicsMaterial.cpp) ----
// The level of detail of the game's own shaders (named with "Vark Shader") by quality.
ENGINE_ENUM(shaderQuality, (_Low, 100), (_Medium, 200), (_High, 250))
// Caps every loaded game shader at the level, and every game shader loaded after the call.
void SetShaderQuality(shaderQuality sq);
// The level set last (_High before any).
shaderQuality CurrentShaderQuality();
// Writes the part's flagged slots into the material: textures from the texture table by name
// (a missing one warns "texture find failed! : {0}" and is skipped), colours and values. False
// (logged "material set failed!") when the material, the property set or the values are missing.
bool SetMaterial(engine::Material* material, const ShaderProperty* shProp, const ShaderMaterial* shMtrl);

} // namespace Vark::Models::Graphics
