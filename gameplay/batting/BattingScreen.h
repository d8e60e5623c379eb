#pragma once
// Screen placement shared by the batting panels: screen points to the UI canvas and back, and
// zone-plane sizes in 1280x720 reference units.
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace batting_screen {

// The UI world point of a screen point (the screen point itself without a UI camera).
engine::Vector3 ScreenToUI(engine::Vector2 screen);
// The screen point of a UI world point.
engine::Vector2 UIToScreen(engine::Vector3 world);
// Puts the object's pivot on the screen point.
void PlaceAtScreen(const engine::Ref<engine::Object>& object, engine::Vector2 screen);
// The projected size of a w x h metre box centred on the strike zone, in reference units.
engine::Vector2 ZoneBoxSize(float w, float h);
// The hit zone's size in metres for a batter's contact stat, the cut zone's size.
engine::Vector2 HitZoneMetres(float contact);
engine::Vector2 CutZoneMetres();

} // namespace batting_screen
