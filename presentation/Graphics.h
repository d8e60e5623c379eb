#pragma once
// Vark::Models::Graphics::Change: the stadium lighting presets by step (two steps per inning).
namespace Vark::Models::Graphics {

// Applies the preset of the step; the same step again only when forced. A negative change time
// takes the step's own. Logs an error when the step has no preset.
void Change(int step, float changeTime, bool force);

// The step applied last; -1 before any.
int CurrentLightStep();
// The highest step with a preset: the bottom of the 9th, 2 x (9 - 1) + 1.
constexpr int kLightStepMax = 17;
void ResetLighting();

} // namespace Vark::Models::Graphics
