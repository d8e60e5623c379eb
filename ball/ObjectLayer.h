#pragma once
// The names of the engine's collision layers as the ball model and the fielders use them.
#include "engine/core/Enum.h"

// clang-format off
ENGINE_ENUM(ObjectLayer,
    (Default, 0), (TransparentFX, 1), (IgnoreRaycast, 2), (Layer3, 3), (Water, 4), (Layer5, 5), (Layer6, 6),
    (Layer7, 7), (_3D, 8), (UI, 9), (Floor, 10), (Shadow, 11), (InvCollision, 12), (VisCollision, 13),
    (UI_Main, 14), (UI_3D, 15), (Floor_Mound, 16))
// clang-format on
