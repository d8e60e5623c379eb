#pragma once
// SERVER_TYPE: the server kinds, also the index of every per-kind array.
#include "engine/core/Enum.h"

ENGINE_ENUM(SERVER_TYPE, (BSERVER, 0), (GSERVER, 1), (ASERVER, 2), (LSERVER, 3), (SERVER_MAX, 4))
