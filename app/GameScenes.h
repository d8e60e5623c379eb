#pragma once
// Registers the game's scenes with the engine's build list, in scene-type order.
void RegisterGameScenes();
