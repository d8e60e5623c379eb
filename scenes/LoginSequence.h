/*
 * Names the login states. The values do not give the running order: SEQ_CACHING (5) comes before
 * SEQ_ESSENTIAL_PATCH (2).
 */
#pragma once
// The states of the login sequence.
#include "engine/core/Enum.h"

ENGINE_ENUM(LoginSequence, (none, -1), (SEQ_SDK, 0), (SEQ_ANALISYS_PATCH, 1), (SEQ_ESSENTIAL_PATCH, 2), (SEQ_PATCH, 3),
            (SEQ_OPTIONAL_PATCH, 4), (SEQ_CACHING, 5), (SEQ_PATCH_COMPLETE, 6), (SEQ_CONNECT_SERVER, 7), (SEQ_LOGIN, 8),
            (ERROR, 9))
