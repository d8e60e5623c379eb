#pragma once
// Vark::Models::Graphics::Change: the stadium lighting presets by step (two steps per inning).
#include "engine/core/Asset.h"
#include "engine/render/Material.h"

#include <functional>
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
// The maximum level of detail of the game's own shaders.
int shaderQuality();
void SetShaderQuality(int level);

// Sets every used slot of the record on the material: named textures from the lookup (a missing
// one logs "texture find failed! : {0}"), colours and values. False without a property set.
bool SetMaterial(engine::Material& material, const ShaderProperty* property, const ShaderMaterial& record,
                 const std::function<engine::Ref<engine::Asset>(const std::string&)>& findTexture);

} // namespace Vark::Models::Graphics
