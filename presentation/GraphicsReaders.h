#pragma once
// Scene-file readers of the lighting components: the environment setting, every setter kind,
// the lightmap swapper and the texture-offset animators. Keys are written as their four
// components [quality, weather, period, time]; a component past its bits refuses the component.
namespace Vark::Models::Graphics {

void RegisterSceneReaders();

} // namespace Vark::Models::Graphics
