#pragma once
// Keys of the local database's commands, handed to the result callback with the result.
#include "engine/core/Enum.h"

ENGINE_ENUM(DATABASE_KEY,
            (DBKEY_BEGIN, 10000),
            (CREATE_GAMERECORD, 10001),
            (UPDATE_GAMERECORD, 10002),
            (SELECT_MYCLUB_SEASON_RECORD, 10003),
            (DBKEY_END, 10004))
