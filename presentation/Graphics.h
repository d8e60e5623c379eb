#pragma once
// Vark::Models::Graphics::Change: the stadium lighting presets by step (two steps per inning).
#include "engine/core/Asset.h"
#include "engine/core/Enum.h"
#include "engine/render/Material.h"

#include <string>

namespace Vark::Models::Graphics {

class ShaderMaterial;
class ShaderProperty;

// Applies the preset of the step; the same step again only when forced. A negative change time
// takes the step's own. Logs an error when the step has no preset.
void Change(int step, float changeTime, bool force);

// The step applied last; -1 before any.
int CurrentLightStep();
// The highest step with a preset: the bottom of the 9th, 2 x (9 - 1) + 1.
constexpr int kLightStepMax = 17;
void ResetLighting();

// The time of day of the applied preset step (0 by day) and the weather (below 2 sunny or clouding).
int period();
void SetPeriod(int value);
int weather();
void SetWeather(int value);
// The lighting quality (0 high, 1 middle, 2 low).
int quality();
void SetQuality(int value);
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
